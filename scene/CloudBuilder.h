// Builds the cloud save: its two managers (sign-in, database talk), the main screen's cloud button and
// the cloud save popup "_cloudSavePopup".
#pragma once

namespace engine {
class Runtime;
}

class Popups;

// The managers and the button; after the UI root.
void BuildCloud(engine::Runtime& runtime);
void BuildCloudSavePopup(engine::Runtime& runtime, Popups& popups);

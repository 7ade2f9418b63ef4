// The main screen's cloud save button: opens the cloud save popup, or says it opens after the tutorial.
#pragma once

#include "platform/engine/Component.h"

class CloudSaveBtn : public engine::Component {
public:
    CloudSaveBtn() { SetWantsUpdate(false); }

    void OnClickCloudSave();
};

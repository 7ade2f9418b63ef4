// The button that opens the attendance popup on the trusted time: it closes the popup it sits on, asks
// the web host for the time and opens the attendance popup when the time has come. Without network the
// time comes from the device and nothing opens.
#pragma once

#include "platform/engine/Component.h"

class AttendanceButton : public engine::Component {
public:
    AttendanceButton() { SetWantsUpdate(false); }

    void OnClickAttendance();
};

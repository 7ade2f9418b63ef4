// The bobbing step shared by the UI and the world bobbing components: up faster by a factor, down at
// the plain speed, turning exactly at the two limits around the starting height.
#pragma once

struct UpDownMotion {
    float speed;
    float speedCoef;
    float upPoint;
    float downPoint;
    float originY;

    void Step(float& y, bool& up, float dt) const {
        y += up ? speed * speedCoef * dt : -speed * dt;
        if (y > originY + upPoint) {
            y = originY + upPoint;
            up = false;
        } else if (y < originY + downPoint) {
            y = originY + downPoint;
            up = true;
        }
    }
};

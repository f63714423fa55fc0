#include "game/interpreter/stage/CameraSteps.h"

#include "game/interpreter/Reading.h"
#include "game/reader/stage/BookCamera.h"

namespace Zandrel {

void BookSubCmdSceneCameraMoveMiddle::Do() {
    Reading::Cameras().MoveSceneToMiddle();
}

void BookSubCmdSceneCameraMoveMiddle::ImmediateDo() {
    Reading::Cameras().MoveSceneToMiddleImmediate();
}

} // namespace Zandrel

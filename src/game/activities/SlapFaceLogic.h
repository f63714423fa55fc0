#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct SlapFaceData;

/// The full-screen promotions.
// TODO(activities): idle.
class SlapFaceLogic : public Object {
public:
    bool showSlapFace = false;
    void SetSlapFaceData(const std::string& key, const List<SlapFaceData>& images);
};

} // namespace Zandrel

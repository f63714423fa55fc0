#pragma once

// Everything of the core in one include. It is precompiled, so keep what changes often out of it.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Dict.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/List.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Shared.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"

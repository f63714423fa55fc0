#pragma once

// The canvas module, but for text, in one include.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Clip.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/Panel.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/layout/Fitter.h"
#include "engine/canvas/layout/Grid.h"
#include "engine/canvas/layout/LayoutItem.h"
#include "engine/canvas/layout/LinearGroup.h"
#include "engine/canvas/pointer/Pointer.h"
#include "engine/canvas/pointer/PointerRelay.h"
#include "engine/canvas/scroll/RecyclingList.h"
#include "engine/canvas/scroll/Scrollbar.h"

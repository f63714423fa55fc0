#pragma once

#include "game/social/delete/UIDeleteUserRequestWindow.h"

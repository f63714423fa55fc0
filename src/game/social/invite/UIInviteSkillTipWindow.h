#pragma once

#include "game/social/invite/UIInviteTipWindow.h"

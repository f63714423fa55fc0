#pragma once

// `InstallPackedContent`, which tests share with the driver.
#include "tools/drive/PackedContent.h"

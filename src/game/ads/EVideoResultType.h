/*
 * Tells the waiting callbacks how the showing of an ad ended.
 */
#pragma once

namespace Zandrel {

enum class EVideoResultType { Success = 0, Cancel = 1, ShowFail = 2, LoadFail = 3, Abnormal = 4 };

} // namespace Zandrel

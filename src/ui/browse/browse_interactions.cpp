// The view's part in the interaction tool.
#include "ui/browse/browse.h"

namespace vexo {

void CBrowse::OnInteractions() {}

}  // namespace vexo

#pragma once

namespace vexo {

// Alt with a letter is a mnemonic or nothing. Without this, a mnemonic whose control is disabled
// (View search results while the search is still pending, say) would type its letter into the
// edit that has the focus, and change what the user wrote. Call once, after the QApplication.
void KeepAltKeysOutOfText();

}  // namespace vexo

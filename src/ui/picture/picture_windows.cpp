/*
 * Keeps the open modeless picture windows, each in a slot with the figures it came from and its
 * index among them. ShowWindow creates a window and connects its end to RemovePictureWindow, which
 * takes the slot out and, after Next or Previous, puts it back at the same place with the
 * neighbour's window. Changed is emitted after the list has been altered, so listeners read the
 * new state.
 */
#include "ui/picture/picture_windows.h"

#include "core/volume/catalog.h"
#include "platform/prompter.h"
#include "ui/toolkit/screen.h"

namespace vexo {
namespace {

constexpr QPoint kCascadeStart(40, 60);
constexpr QPoint kCascadeStep(30, 30);

}  // namespace

void CPictureWindows::OpenPictureItem(const CSaveList& figures, std::size_t index) {
    if (m_windows.size() >= kMaxPictureWindows) {
        GetPrompter().Tell("The maximum number of open windows has been reached!");
    } else if (auto window = ShowWindow(figures, index)) {
        m_windows.push_back({std::move(window), figures, index});
        emit Changed();
    }
}

QStringList CPictureWindows::GetCaptions() const {
    QStringList captions;
    for (const Slot& slot : m_windows)
        captions.append(slot.window->windowTitle());
    return captions;
}

// A window that has ended may still be in m_pActive until it is deleted. Looking it up among the
// slots makes the answer nullopt as soon as its slot has gone.
std::optional<std::size_t> CPictureWindows::GetActive() const {
    return FindSlot(m_pActive);
}

void CPictureWindows::Activate(std::size_t slot) {
    if (slot >= m_windows.size())
        return;
    m_pActive = m_windows[slot].window.get();
    m_pActive->showNormal();
    m_pActive->raise();
    m_pActive->activateWindow();
}

// Each window keeps its size; one too wide or too tall to stand at its step stands where all of it,
// frame and caption buttons included, is still on the screen.
void CPictureWindows::Cascade() {
    const ScreenRoom room = GetScreenRoom();
    QPoint corner = room.area.topLeft() + kCascadeStart;
    for (std::size_t slot = 0; slot < m_windows.size(); ++slot) {
        CPictureDlg& window = *m_windows[slot].window;
        if (window.isMinimized())
            continue;
        window.move(room.Pull({corner, GetOuterRect(window, room).size()}).topLeft());
        // Steps on from the planned corner, not from where the window was pulled to. With the area
        // at (0, 0) the corners are (40, 60), (70, 90), (100, 120); minimised windows use up no
        // step.
        corner += kCascadeStep;
        // Raised in turn, so the last one ends on top and active.
        Activate(slot);
    }
}

void CPictureWindows::CloseAll() {
    // Destroys the windows; m_pActive, a QPointer, becomes null by itself.
    m_windows.clear();
    emit Changed();
}

std::unique_ptr<CPictureDlg> CPictureWindows::ShowWindow(const CSaveList& figures,
                                                         std::size_t index) {
    const CVolume* volume = index < figures.size() ? FindVolume(figures[index].volume) : nullptr;
    if (!volume)
        return nullptr;
    // The first of three figures gets PW_MODELESS and PW_HASNEXT, the last PW_MODELESS and
    // PW_HASPREV.
    const PictureFlags flags =
        PW_MODELESS | GetSteppingFlags(index > 0, index + 1 < figures.size());
    auto created = CreatePictureWindow(*volume, figures[index].item, flags, m_owner.window);
    if (CPictureDlg* window = created.get()) {
        connect(window, &QDialog::finished, this, [this, window] { RemovePictureWindow(*window); });
        connect(window, &CPictureDlg::Activated, this, [this, window] { m_pActive = window; });
        m_pActive = window;
        window->show();
    }
    return created;
}

// Handles every end of a window. The slot leaves the list first, so nothing that runs later finds
// the ended window there. The window itself outlives this call, because deleteLater waits for the
// event loop, and so GetStep and FollowLink can still be asked of it.
void CPictureWindows::RemovePictureWindow(CPictureDlg& window) {
    const std::optional<std::size_t> found = FindSlot(&window);
    if (!found)
        return;
    const auto place = m_windows.begin() + *found;
    Slot slot = std::move(*place);
    m_windows.erase(place);
    // The click that has ended the window is still being handled.
    slot.window.release()->deleteLater();

    if (const int step = window.GetStep()) {
        // Index 2 becomes 3 or 1. A step outside the figures, even one below 0 that wraps round,
        // fails the range check in ShowWindow, and the slot is dropped.
        slot.index += step;
        slot.window = ShowWindow(slot.figures, slot.index);
        if (slot.window)
            m_windows.insert(m_windows.begin() + *found, std::move(slot));
    }
    emit Changed();
    // Last, because this may run the owner's goTo, which should find the list settled.
    window.FollowLink(m_owner);
}

std::optional<std::size_t> CPictureWindows::FindSlot(const CPictureDlg* window) const {
    for (std::size_t slot = 0; slot < m_windows.size(); ++slot) {
        if (m_windows[slot].window.get() == window)
            return slot;
    }
    return std::nullopt;
}

}  // namespace vexo

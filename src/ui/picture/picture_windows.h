#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QStringList>

#include "core/notes/save_list.h"
#include "ui/picture/picture_dialog.h"

namespace vexo {

constexpr std::size_t kMaxPictureWindows = 4;

// The modeless picture windows, in the order in which they were opened. Next and Previous put the
// neighbour in a window's place. It must not outlive the owner's window.
class CPictureWindows : public QObject {
    Q_OBJECT

public:
    explicit CPictureWindows(PictureOwner owner) : m_owner(std::move(owner)) {}

    // Shows an entry of a document's figures, or tells the user that too many windows are open.
    void OpenPictureItem(const CSaveList& figures, std::size_t index);

    [[nodiscard]] bool IsEmpty() const { return m_windows.empty(); }
    [[nodiscard]] QStringList GetCaptions() const;
    // The one that was active last, unless that has been closed.
    [[nodiscard]] std::optional<std::size_t> GetActive() const;

    // Does nothing for an empty slot.
    void Activate(std::size_t slot);
    // Leaves minimised windows alone.
    void Cascade();
    void CloseAll();

signals:
    // A window has come, gone or been replaced.
    void Changed();

private:
    struct Slot {
        std::unique_ptr<CPictureDlg> window;
        CSaveList figures;
        std::size_t index = 0;
    };

    // Null when the entry has no window.
    std::unique_ptr<CPictureDlg> ShowWindow(const CSaveList& figures, std::size_t index);
    void RemovePictureWindow(CPictureDlg& window);
    [[nodiscard]] std::optional<std::size_t> FindSlot(const CPictureDlg* window) const;

    PictureOwner m_owner;
    QPointer<CPictureDlg> m_pActive;
    std::vector<Slot> m_windows;
};

}  // namespace vexo

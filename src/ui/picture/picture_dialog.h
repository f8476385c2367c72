#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/browse/picture_layout.h"
#include "ui/toolkit/dialog.h"

namespace vexo {

class CPictureView;

using PictureFlags = unsigned;

constexpr PictureFlags PW_HASNEXT = 0x01;
constexpr PictureFlags PW_HASPREV = 0x02;
constexpr PictureFlags PW_ABOUTBOX = 0x10;
constexpr PictureFlags PW_MODELESS = 0x40;

[[nodiscard]] constexpr PictureFlags GetSteppingFlags(bool hasPrevious, bool hasNext) {
    return (hasPrevious ? PW_HASPREV : 0) | (hasNext ? PW_HASNEXT : 0);
}

// Where picture windows belong.
struct PictureOwner {
    QWidget* window = nullptr;
    // Called for Go to monograph, once the picture window has closed.
    std::function<void(const Location&)> goTo;
};

// Shows a picture or a table, in a window as large as that needs and the screen allows. Modal or
// not, it ends with the id of one of its buttons, and its creator acts on that.
class CPictureDlg : public CDialog {
    Q_OBJECT

public:
    static constexpr int kClose = IDOK;
    static constexpr int kNext = 2;
    static constexpr int kPrevious = 3;
    static constexpr int kMonograph = 166;
    static constexpr int kVertBar = 157;
    static constexpr int kHorzBar = 158;
    static constexpr int kZoomOut = 198;

    CPictureDlg(const PictureItem& item, PictureFlags flags, QWidget* parent);

    // These two are for when the window has ended.

    // 1 after Next, -1 after Previous, else 0.
    [[nodiscard]] int GetStep() const;
    // Does nothing unless it was by Go to monograph.
    void FollowLink(const PictureOwner& owner) const;

signals:
    void Activated();

protected:
    // IDCANCEL would mean Next.
    void OnCancel() override { EndDialog(kClose); }
    void changeEvent(QEvent* event) override;

private:
    QBoxLayout* AddButtons(PictureFlags flags, bool isDrug);
    // Returns the width that the window needs to show it.
    int SetCaption(std::string_view title, int maxWidth);
    QLayout* AddScrollBars(const PictureLayout& layout, QBoxLayout& buttons);

    std::optional<Location> m_link;
    CPictureView* m_pView;
};

// The window for an item of a volume, not yet shown. Null for a 3-D structure, whose viewer is
// started instead.
[[nodiscard]] std::unique_ptr<CPictureDlg> CreatePictureWindow(const CVolume& volume,
                                                               ItemNumber item, PictureFlags flags,
                                                               QWidget* parent);

}  // namespace vexo

#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace vexo {

// Shows the topics of res/help. A topic names its keywords, separated by commas, in a "keywords"
// meta element.
class CHelpWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kContentsFile = "contents.html";

    CHelpWindow();

    void ShowTopic(const QString& file);
    void ShowKeywords();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* MakeButtons();
    void MakeKeywordPane();
    void FilterKeywords(const QString& typed);
    void JoinModalWindow();

    QTextBrowser* m_browser;
    QWidget* m_keywordPane;
    QLineEdit* m_typed;
    QListWidget* m_keywords;
};

}  // namespace vexo

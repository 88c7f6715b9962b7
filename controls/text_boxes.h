#pragma once

#include "controls/display_delay.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTimer>

namespace zol {

// The key code a box's KeyPress gives for Enter.
constexpr int kEnterKeyCode = 13;

// A multi-line box's text after the user edited its document: what changed
// between the document as last seen (before) and as it is now, no earlier
// than position editedFrom, replaces the characters of text it stood for,
// and every other character of text stays exactly as it was, also one the
// document shows as another. A line break typed or pasted becomes CR LF.
QString mergedEdit(const QString &text, QStringView before, QStringView now, qsizetype editedFrom);

// A single-line box. Change is raised at once for every change of the text,
// typed or set, and never when a text is set to the one it holds.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    void setText(const QString &text) { QLineEdit::setText(text); }

Q_SIGNALS:
    void Change();
    // Raised before the box handles the key; the box still receives it.
    void KeyPress(int keyCode);
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

// A multi-line box. Its text is exactly the text it was given, with the user's
// edits; a line break the user makes arrives as CR LF, the line break the
// handlers work with. Change follows the same rule as TextBox.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoBox(QWidget *parent = nullptr);

    QString Text() const { return m_text; }
    void setText(const QString &text);

    // The box draws its text through display, which may delay it (see
    // DisplayDelay); Text() and Change are never delayed.
    void setDisplayDelay(DisplayDelay *display) { m_display = display; }

Q_SIGNALS:
    void Change();
    void KeyPress(int keyCode);

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onTextChanged();
    void showText();
    // Shows m_text in the box; raises nothing.
    void putIntoBox();
    // The user acts on what the box shows, so it shows the latest text first.
    void showBeforeInput(const QEvent *event);

    QString m_text;
    QString m_boxText;           // the box's document as last seen
    qsizetype m_editedFrom = 0;  // where the document was first changed since
    bool m_putting = false;      // the box is being given m_text
    DisplayDelay *m_display = nullptr;
    bool m_shown = true; // the box shows m_text
};

} // namespace zol

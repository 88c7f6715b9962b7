#include "controls/text_boxes.h"

#include "names/names.h"
#include "platform/host.h"

#include <QKeyEvent>
#include <QTextDocument>

#include <algorithm>

namespace zol {

namespace {

// A box's document holds one position for each character of the text it was
// given, except that CR LF, like any other line break, becomes one paragraph
// separator: the number of characters of text that the positions up to
// position stand for.
qsizetype textLengthOf(const QString &text, qsizetype position)
{
    qsizetype i = 0;
    for (qsizetype p = 0; p < position && i < text.size(); ++p) {
        const bool pair = text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n');
        i += pair ? 2 : 1;
    }
    return i;
}

// Characters typed or pasted into a box: the line breaks the box makes of
// Enter, Shift+Enter or a pasted line break are CR LF; all else is as typed.
QString typedText(QStringView raw)
{
    QString text;
    text.reserve(raw.size());
    for (const QChar ch : raw) {
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator)
            text += kLineBreak;
        else
            text += ch;
    }
    return text;
}

// The character code a key press delivers to a box: Enter's code, the
// character otherwise, or -1 for keys that type nothing (arrows, Shift).
int keyCodeOf(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return kEnterKeyCode;
    const QString typed = event->text();
    if (typed.isEmpty() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return -1;
    return typed.at(0).unicode();
}

// Whether a focus loss moves the focus to another control of the window, as
// opposed to the whole window losing the focus or a popup opening.
bool movesToAnotherControl(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The key handling both boxes share, before their own: an Alt combination
// that is no access key (Stop's, while it is hidden) must not type its letter
// behind the user's back; a key that types is raised as KeyPress first.
// False when the box must not see the key.
template <typename Box>
bool takeKey(Box *box, QKeyEvent *event)
{
    if (event->modifiers() & Qt::AltModifier && !event->text().isEmpty()) {
        event->ignore();
        return false;
    }
    if (const int code = keyCodeOf(event); code >= 0)
        Q_EMIT box->KeyPress(code);
    return true;
}

} // namespace

QString mergedEdit(const QString &text, QStringView before, QStringView now, qsizetype editedFrom)
{
    const qsizetype shorter = std::min(before.size(), now.size());
    qsizetype prefix = 0;
    const qsizetype prefixLimit = std::min(shorter, editedFrom);
    while (prefix < prefixLimit && before[prefix] == now[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    const qsizetype textStart = textLengthOf(text, prefix);
    const qsizetype textEnd = textLengthOf(text, before.size() - suffix);
    return text.left(textStart) + typedText(now.mid(prefix, now.size() - suffix - prefix)) + text.mid(textEnd);
}

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (takeKey(this, event))
        QLineEdit::keyPressEvent(event);
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    // Taking the focus by Tab selects the box's text, and Qt tells screen
    // readers of the selection before it tells them of the focus: Orca then
    // follows the selection into the box and, in an empty box, finds nothing
    // to say. An empty box has nothing to select.
    if (text().isEmpty()) {
        QFocusEvent quiet(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&quiet);
        return;
    }
    QLineEdit::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (movesToAnotherControl(event->reason()))
        Q_EMIT LostFocus();
}

MemoBox::MemoBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int) { m_editedFrom = std::min(m_editedFrom, qsizetype(position)); });
    connect(this, &QPlainTextEdit::textChanged, this, &MemoBox::onTextChanged);
}

void MemoBox::showText()
{
    if (m_shown)
        return;
    putIntoBox();
}

void MemoBox::putIntoBox()
{
    m_shown = true;
    m_putting = true;
    // The document takes CR LF, as any other line break, as one paragraph.
    setPlainText(m_text);
    m_putting = false;
    m_boxText = document()->toRawText();
    m_editedFrom = m_boxText.size();
}

void MemoBox::setText(const QString &text)
{
    if (text == m_text)
        return;
    // The box's own text is no copy to rely on: it holds no CR LF, and it
    // reports a no-break space, U+2028 or U+FDD0 of a name as something
    // else. The text is kept exactly as given; the box only shows it.
    m_text = text;
    m_shown = false;
    if (m_display)
        m_display->draw(this, [this] { showText(); });
    else
        showText();
    Q_EMIT Change();
}

void MemoBox::showBeforeInput(const QEvent *event)
{
    if (!m_shown && (event->isInputEvent() || event->type() == QEvent::FocusIn))
        showText();
}

bool MemoBox::event(QEvent *event)
{
    showBeforeInput(event);
    return QPlainTextEdit::event(event);
}

bool MemoBox::viewportEvent(QEvent *event)
{
    showBeforeInput(event);
    return QPlainTextEdit::viewportEvent(event);
}

void MemoBox::keyPressEvent(QKeyEvent *event)
{
    if (takeKey(this, event))
        QPlainTextEdit::keyPressEvent(event);
}

void MemoBox::onTextChanged()
{
    if (m_putting)
        return;
    // The user edited the box.
    const QString now = document()->toRawText();
    QString edited = mergedEdit(m_text, m_boxText, now, m_editedFrom);
    m_boxText = now;
    m_editedFrom = m_boxText.size();
    if (edited == m_text)
        return;
    m_text = std::move(edited);
    Q_EMIT Change();
}

} // namespace zol

#include "ui/controls/text_boxes.h"

#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace zol {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Often enough for the eye to follow a batch, seldom enough to cost nothing.
constexpr int kShowIntervalMs = 100;

// Other controls, a no-break space, Unicode line and paragraph separators,
// frame marks and lone surrogates may be changed by the box in ways of its own.
bool keptAsIs(char16_t code)
{
    return (code >= 0x20 || code == u'\t') && code != 0xA0 && code != 0x2028 && code != 0x2029
        && code != 0xFDD0 && code != 0xFDD1 && !QChar::isSurrogate(code);
}

// The text a multi-line box reports after being given text, when that is
// known without asking the box: line breaks (CR LF, a lone CR or LF) become
// CR LF. Empty for a text that the box might change in other ways.
std::optional<QString> textAsBoxKeepsIt(const QString &text)
{
    // Most texts (a file's name, its path) hold nothing the box changes.
    if (std::all_of(text.begin(), text.end(), [](QChar ch) { return keptAsIs(ch.unicode()); }))
        return text;
    // As setText() hands it over: CR LF as LF; the box then takes CR LF, a
    // lone CR and a lone LF each as one line break.
    QString given = text;
    given.replace(kLineBreak, QStringLiteral("\n"));
    QString kept;
    kept.reserve(given.size() + 8);
    for (qsizetype i = 0; i < given.size(); ++i) {
        const char16_t code = given[i].unicode();
        if (code == u'\r' || code == u'\n') {
            if (code == u'\r' && i + 1 < given.size() && given[i + 1] == QLatin1Char('\n'))
                ++i;
            kept += kLineBreak;
            continue;
        }
        if (!keptAsIs(code))
            return std::nullopt;
        kept += QChar(code);
    }
    return kept;
}

} // namespace

int keyCodeOf(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return 13;
    const QString typed = event->text();
    if (typed.isEmpty() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return -1;
    return typed.at(0).unicode();
}

bool movesToAnotherControl(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (const int code = keyCodeOf(event); code >= 0)
        Q_EMIT KeyPress(code);
    QLineEdit::keyPressEvent(event);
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
    connect(this, &QPlainTextEdit::textChanged, this, &MemoBox::onTextChanged);
    m_showTimer.setSingleShot(true);
    m_showTimer.setInterval(kShowIntervalMs);
    connect(&m_showTimer, &QTimer::timeout, this, &MemoBox::showText);
}

void MemoBox::setShowingDelayed(bool delayed)
{
    m_showingDelayed = delayed;
    if (!delayed)
        showText();
}

void MemoBox::showText()
{
    m_showTimer.stop();
    if (m_shown)
        return;
    m_shown = true;
    putIntoBox(m_text); // the box already reports this text: no Change
}

void MemoBox::putIntoBox(const QString &text)
{
    QString plain = text;
    plain.replace(kLineBreak, QStringLiteral("\n"));
    setPlainText(plain);
}

void MemoBox::setText(const QString &text)
{
    if (text == m_text)
        return;
    if (m_showingDelayed) {
        if (std::optional<QString> kept = textAsBoxKeepsIt(text)) {
            if (*kept == m_text)
                return;
            m_text = std::move(*kept);
            m_shown = false;
            if (!m_showTimer.isActive())
                m_showTimer.start();
            Q_EMIT Change();
            return;
        }
    }
    m_shown = true;
    m_showTimer.stop();
    putIntoBox(text);
    // setPlainText() normalises some texts (a lone CR becomes a line break),
    // so the box may end up holding what it held before; m_text follows the
    // box, not the request.
    onTextChanged();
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
    if (const int code = keyCodeOf(event); code >= 0)
        Q_EMIT KeyPress(code);
    QPlainTextEdit::keyPressEvent(event);
}

void MemoBox::onTextChanged()
{
    QString now = currentText();
    if (now == m_text)
        return;
    m_text = std::move(now);
    Q_EMIT Change();
}

QString MemoBox::currentText() const
{
    QString text = toPlainText();
    // Qt keeps a typed Shift+Enter as a line separator inside the paragraph;
    // it is a line break all the same.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), kLineBreak);
    return text;
}

} // namespace zol

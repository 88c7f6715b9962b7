#include "ui/controls/text_boxes.h"

#include <QKeyEvent>

namespace zol {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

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
}

void MemoBox::setText(const QString &text)
{
    if (text == m_text)
        return;
    QString plain = text;
    plain.replace(kLineBreak, QStringLiteral("\n"));
    setPlainText(plain);
    // setPlainText() normalises some texts (a lone CR becomes a line break),
    // so the box may end up holding what it held before; m_text follows the
    // box, not the request.
    onTextChanged();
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

/*
 * Builds one account form field as a vertical stack of an optional caption, a styled line edit and
 * a hidden error label, and runs validation and the password eye on it. validate passes the edit's
 * text to the stored rule and shows the rule's message, and validateAll does this for several
 * fields. addVisibilityToggle puts the edit in password mode and adds an eye action. Each trigger
 * of that action flips the echo mode and has paintEye redraw the icon.
 */
#include "account_form_field.h"

#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/theme.h"
#include "widgets/wrapping_label.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
constexpr int labelSize = 18;
constexpr int eyeSize = 16;
} // namespace

AccountFormField::AccountFormField(const QString& label, const QString& hint, QWidget* parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_error(new WrappingLabel(QString(), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(4);
    if (!label.isEmpty()) {
        QLabel* caption = Labels::make(label, theme::font(labelSize), theme::text(), this);
        layout->addWidget(caption);
    }
    m_edit->setPlaceholderText(hint);
    m_edit->setMinimumHeight(40);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid %1; "
                                         "border-radius: %2px; padding: 0 8px; }")
                              .arg(theme::grey().name())
                              .arg(theme::radius::field));
    layout->addWidget(m_edit);
    m_error->setObjectName(QStringLiteral("error"));
    m_error->setStyleSheet(QStringLiteral("color: %1;").arg(theme::fieldError().name()));
    m_error->hide();
    layout->addWidget(m_error);
}

void AccountFormField::setFieldName(const QString& name)
{
    setObjectName(name);
    m_edit->setObjectName(name + QStringLiteral("Field"));
}

QString AccountFormField::text() const
{
    return m_edit->text();
}

void AccountFormField::setText(const QString& text)
{
    m_edit->setText(text);
}

void AccountFormField::setReadOnly(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
}

void AccountFormField::setLeadingIcon(const QString& iconName)
{
    m_edit->addAction(Icons::icon(iconName, 20, theme::accountFieldIcon()), QLineEdit::LeadingPosition);
}

bool AccountFormField::validate()
{
    // With no rule set the message is empty, so a field without a rule always passes.
    const QString message = m_rule ? m_rule(m_edit->text()) : QString();
    m_error->setText(message);
    m_error->setVisible(!message.isEmpty());
    return message.isEmpty();
}

bool AccountFormField::validateAll(std::initializer_list<AccountFormField*> fields)
{
    bool valid = true;
    // validate is called before the &&, so it runs for every field even after one has failed and
    // each failing field shows its message; an empty list gives true.
    for (AccountFormField* field : fields)
        valid = field->validate() && valid;
    return valid;
}

QString AccountFormField::error() const
{
    // This reads the label's visibility, not just its text, so the result is empty whenever no
    // message is shown.
    return m_error->isHidden() ? QString() : m_error->text();
}

void AccountFormField::addVisibilityToggle()
{
    // A second call returns here, so a field never gets two eyes.
    if (m_eye)
        return;
    m_edit->setEchoMode(QLineEdit::Password);
    m_eye = m_edit->addAction(QIcon(), QLineEdit::TrailingPosition);
    m_eye->setObjectName(QStringLiteral("eye"));
    connect(m_eye, &QAction::triggered, this, &AccountFormField::toggleObscured);
    paintEye();
}

bool AccountFormField::isObscured() const
{
    return m_edit->echoMode() == QLineEdit::Password;
}

void AccountFormField::toggleObscured()
{
    m_edit->setEchoMode(isObscured() ? QLineEdit::Normal : QLineEdit::Password);
    paintEye();
}

// An open eye while the text shows, a crossed-out one while it is hidden; drawn here so the field
// needs no picture files.
void AccountFormField::paintEye()
{
    if (!m_eye)
        return;
    // A 32 by 32 pixmap at device pixel ratio 2 gives a 16 by 16 logical icon, so the coordinates
    // below run from 0 to 16 and stay sharp on high-density screens.
    QPixmap eye(eyeSize * 2, eyeSize * 2);
    eye.setDevicePixelRatio(2);
    eye.fill(Qt::transparent);
    QPainter painter(&eye);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme::accountFieldIcon(), 1.5));
    QPainterPath lid;
    lid.moveTo(1, 8);
    lid.quadTo(8, 1, 15, 8);
    lid.quadTo(8, 15, 1, 8);
    painter.drawPath(lid);
    painter.setBrush(theme::accountFieldIcon());
    painter.drawEllipse(QPointF(8, 8), 2.5, 2.5);
    // isObscured is read after the echo mode has changed, so the slash from (2,14) to (14,2)
    // matches the state the field is in now.
    if (isObscured())
        painter.drawLine(QPointF(2, 14), QPointF(14, 2));
    painter.end();
    m_eye->setIcon(QIcon(eye));
    // The tooltip names what a click will do: Show while the text is hidden, Hide while it shows.
    m_eye->setToolTip(isObscured() ? tr("Show") : tr("Hide"));
}

#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QAction;

// One text field of an account form: an optional label above, the white outlined box with its hint, and
// the message of the first failing rule under it. Rules run only when the form's button asks for them.
class AccountFormField : public QWidget {
    Q_OBJECT
public:
    // The message of the first failing rule, or an empty text when the text passes.
    using Rule = std::function<QString(const QString& text)>;

    enum class EmailCheck { PhonePattern, DesktopSyntax };
    // The rules the account pages share; each page gives its own messages.
    static Rule requiredRule(QString missing);
    static Rule emailRule(QString missing, QString invalid, EmailCheck check);
    // Then "Password should be atleast 6 characters".
    static Rule passwordRule(QString missing);
    // Then "Please enter your 10 digit mobile number": exactly ten characters, of any kind.
    static Rule mobileRule(QString missing);

    // An empty label leaves the label out (the phone pages carry only a hint).
    AccountFormField(const QString& label, const QString& hint, QWidget* parent = nullptr);

    QLineEdit* edit() const { return m_edit; }
    QString text() const;
    void setText(const QString& text);
    void setReadOnly(bool readOnly);
    void setRule(Rule rule) { m_rule = std::move(rule); }
    void setLeadingIcon(const QString& iconName);

    // Runs the rule and shows its message under the field; true when the text passes.
    bool validate();
    // The message shown under the field; empty when none is shown.
    QString error() const;

    // Hides the text and puts an eye at the end of the box that shows and hides it again.
    void addVisibilityToggle();
    bool isObscured() const;
    void toggleObscured();
    QAction* eyeAction() const { return m_eye; }

private:
    void paintEye();

    QLineEdit* m_edit;
    QLabel* m_error;
    QAction* m_eye = nullptr;
    Rule m_rule;
};

#pragma once

#include "accounts/account_rules.h"

#include <QWidget>

#include <initializer_list>

class QLabel;
class QLineEdit;
class QAction;

// One text field of an account form: an optional label above, the white outlined box with its hint, and
// the message of the first failing rule under it. Rules run only when the form's button asks for them.
class AccountFormField : public QWidget {
    Q_OBJECT
public:
    using Rule = AccountRules::Rule;

    // An empty label leaves the label out (the phone pages carry only a hint).
    AccountFormField(const QString& label, const QString& hint, QWidget* parent = nullptr);

    // Names the field name and its text box name + "Field", the names the tests find them by.
    void setFieldName(const QString& name);

    QLineEdit* edit() const { return m_edit; }
    QString text() const;
    void setText(const QString& text);
    void setReadOnly(bool readOnly);
    void setRule(Rule rule) { m_rule = std::move(rule); }
    void setLeadingIcon(const QString& iconName);

    // Runs the rule and shows its message under the field; true when the text passes.
    bool validate();
    // Runs every field's rule, so each failing field shows its message; true when all pass.
    static bool validateAll(std::initializer_list<AccountFormField*> fields);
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

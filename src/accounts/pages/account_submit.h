#pragma once

#include "accounts/email_registration.h"
#include "accounts/sign_in_completion.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QString>

class BusyButton;

// The steps that a desktop account page and its phone twin share, each with what differs between the
// two sets as a parameter. A request runs while the page's button shows its ring; a reply that arrives
// after the page is gone is ignored.
class AccountSubmit {
public:
    // "/login" with the typed address and password, settled into the set's completion.
    static QCoro::Task<> login(BusyButton* button, QString email, QString password, Completion completion);
    // "/register" with the five texts as typed, settled into the set's completion.
    static QCoro::Task<> registration(BusyButton* button, EmailRegistration::Typed typed,
                                      Completion completion);
    // "/forget-password" for the address: an accepted reply opens codePage with its code and the
    // address, a refusal shows PasswordRecovery::somethingWrongText, and an accepted reply without a
    // usable code is an answer that could not be read.
    static QCoro::Task<> requestCode(BusyButton* button, QString email, QString codePage);
    // The code page's check of a typed code against the reply's: equal opens nextPage with nextArgs,
    // different shows PasswordRecovery::wrongCodeText, and a text that is no whole number does nothing.
    static void checkCode(const QString& typed, const QJsonValue& otp, const QString& nextPage,
                          const QVariantMap& nextArgs);
};

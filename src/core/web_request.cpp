/*
 * Sends each post through the web service provided to the current holder registry. The reply is
 * then sorted with WebOutcome::of by the caller's accept rules.
 */
#include "web_request.h"

#include "holder_registry.h"

namespace {

WebService* webService()
{
    // Checks for a current registry before calling holders(); a registry without a web service
    // also yields null.
    return HolderRegistry::current() ? holders().service<WebService>() : nullptr;
}

} // namespace

QCoro::Task<WebOutcome> WebRequest::post(QString endpoint, FormFields fields, WebAccept accept,
                                         LogFamily family)
{
    WebService* web = webService();
    // Reported as Unreachable with failure "no web service" and not yet logged, so logFailure()
    // writes it.
    if (!web)
        co_return WebOutcome::unreachable(QStringLiteral("no web service"));
    const WebReply reply = co_await web->postForm(std::move(endpoint), std::move(fields), family);
    co_return WebOutcome::of(reply, accept);
}

QCoro::Task<WebOutcome> WebRequest::postUrlEncoded(QString endpoint, FormFields fields, WebAccept accept,
                                                   LogFamily family)
{
    WebService* web = webService();
    if (!web)
        co_return WebOutcome::unreachable(QStringLiteral("no web service"));
    const WebReply reply = co_await web->postUrlEncoded(std::move(endpoint), std::move(fields), family);
    co_return WebOutcome::of(reply, accept);
}

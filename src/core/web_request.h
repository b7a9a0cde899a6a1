#pragma once

#include "form_fields.h"
#include "web_outcome.h"
#include "web_service.h"

#include <QCoroTask>

// The one road of every flow's request: through the current registry's web service, sorted into a
// WebOutcome. Without a web service the outcome is Unreachable at once.
class WebRequest {
public:
    // Kind A (multipart).
    static QCoro::Task<WebOutcome> post(QString endpoint, FormFields fields,
                                        WebAccept accept = WebOutcome::anyJson,
                                        LogFamily family = LogFamily::Loader);
    // Kind B (url-encoded).
    static QCoro::Task<WebOutcome> postUrlEncoded(QString endpoint, FormFields fields, WebAccept accept,
                                                  LogFamily family = LogFamily::Google);
};

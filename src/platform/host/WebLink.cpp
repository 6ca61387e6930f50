/*
 * Exposes `url` and `Open` to scenes by name; an empty `url` is logged with the object's path and
 * nothing is opened.
 */
#include "WebLink.h"

#include "AppServices.h"
#include "engine/DevLog.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<WebLink>("WebLink").Field("url", &WebLink::url).Operation("Open", &WebLink::Open);
}

void WebLink::Open() {
    if (url.empty()) {
        DevLog::Error("WebLink {}: WebLink.url is empty", gameObject().Path());
        return;
    }
    AppServices::Get(engine()).OpenURL(url);
}

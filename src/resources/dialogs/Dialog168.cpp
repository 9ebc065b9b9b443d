#include "resources/dialogs/DutyPageTemplate.h"
#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The Watchtower readers page of the schedule sheet: the reader of each of 26 weeks.
DialogTemplate dialog168() {
    return dutyPageTemplate(168, "Vartiotornin lukijat", "Lukija", "Manuaalinen valinta", 1130);
}

} // namespace orvek::dialogs

#include "resources/dialogs/DutyPageTemplate.h"
#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The hospitality page of the schedule sheet: the host of each of 26 weeks.
DialogTemplate dialog167() {
    return dutyPageTemplate(167, "Vieraanvaraisuus", "Vieraanvaraisuus", "Manuaalinen valinta", 0);
}

} // namespace orvek::dialogs

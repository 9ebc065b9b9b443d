#include "resources/dialogs/DutyPageTemplate.h"
#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The chairmen page of the schedule sheet: the chairman of each of 26 weeks.
DialogTemplate dialog165() {
    return dutyPageTemplate(165, "Puheenjohtajat", "Puheenjohtaja", "Manuaalinen  valinta", 1128);
}

} // namespace orvek::dialogs

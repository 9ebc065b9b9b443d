#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The hospitality page of the schedule sheet: the host of each of 26 weeks.
DialogTemplate dialog167() {
    using K = ControlKind;
    return {
        .id = 167,
        .caption = "Vieraanvaraisuus",
        .controls =
            {
                {.id = 1039, .kind = K::ListBox, .row = 0, .columnSpan = 3, .width = 64, .height = 26,
                 .tabStops = {70}, .columnTitles = {"Viikko", "Vieraanvaraisuus"}},
                {.id = 1099, .kind = K::Button, .text = "Manuaalinen valinta", .row = 1, .column = 0, .width = 22},
                {.id = 1100, .kind = K::Button, .text = "Automaattinen valinta", .row = 1, .column = 1, .columnSpan = 2,
                 .width = 44},
            },
    };
}

} // namespace orvek::dialogs

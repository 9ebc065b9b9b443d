#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The Watchtower readers page of the schedule sheet: the reader of each of 26 weeks.
DialogTemplate dialog168() {
    using K = ControlKind;
    return {
        .id = 168,
        .caption = "Vartiotornin lukijat",
        .controls =
            {
                {.id = 1039, .kind = K::ListBox, .row = 0, .columnSpan = 3, .width = 64, .height = 26,
                 .tabStops = {70}, .columnTitles = {"Viikko", "Lukija"}},
                {.id = 1099, .kind = K::Button, .text = "Manuaalinen valinta", .row = 1, .column = 0, .width = 22},
                {.id = 1100, .kind = K::Button, .text = "Automaattinen valinta", .row = 1, .column = 1, .columnSpan = 2,
                 .width = 44},
                {.id = 1165, .kind = K::Button, .text = "Vaihda", .row = 2, .column = 0, .style = cs::hidden,
                 .width = 22},
                {.id = 1168, .kind = K::Label, .row = 2, .column = 1, .columnSpan = 2, .style = cs::hidden | cs::wrap},
                {.id = 1130, .kind = K::Label, .row = 3, .column = 0, .columnSpan = 3, .style = cs::hidden},
                {.id = 1148, .kind = K::Label, .text = "# Aika ei sovi", .row = 4, .column = 0, .columnSpan = 3,
                 .style = cs::hidden | cs::wrap},
            },
    };
}

} // namespace orvek::dialogs

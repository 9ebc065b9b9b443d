/*
 * Lays out the outgoing speakers page on a four-column grid. The week list fills columns 0 to 2 of
 * row 0. Column 3 holds the week label, speakers list 1028 and the Lisää, Korvaa and Poista
 * buttons. The rows under the week list hold the talk and congregation buttons, the hidden
 * exchange pair, three hidden lookup buttons and the legends.
 */
#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The outgoing speakers page of the schedule sheet: the 26 weeks beside the
// speakers of the selected week, the slot buttons and the exchange.
DialogTemplate dialog161() {
    using K = ControlKind;
    // List 1075 has three tab stops for four titles. Its first two stops, 62 and 95, are the same
    // as on the local talks page 158, so the Viikko and Esitelmä fields line up across both pages;
    // the third stop sits at 190 instead of 200. The ids 1109, 4, 3, 1127, 1148 and 1165 match
    // that page's as well. Button 1111 has no text in the template and starts hidden beside
    // Vaihda.
    return {
        .id = 161,
        .caption = "Puhujat vierailemassa",
        .controls =
            {
                {.id = 1075,
                 .kind = K::ListBox,
                 .row = 0,
                 .columnSpan = 3,
                 .width = 90,
                 .height = 26,
                 .tabStops = {62, 95, 190},
                 .columnTitles = {"Viikko", "Esitelmä", "Puhuja", "Seurakunta"}},
                {.id = 1091, .kind = K::Label, .row = 1, .column = 3, .width = 24},
                {.id = 1028, .kind = K::ListBox, .row = 2, .column = 3, .width = 32, .height = 7},
                {.id = 1045, .kind = K::Button, .text = "Lisää", .row = 3, .column = 3, .width = 24},
                {.id = 1046, .kind = K::Button, .text = "Korvaa", .row = 4, .column = 3, .width = 24},
                {.id = 1047, .kind = K::Button, .text = "Poista", .row = 5, .column = 3, .width = 24},
                {.id = 1043, .kind = K::Button, .text = "Esitelmä", .row = 1, .column = 0, .columnSpan = 2},
                {.id = 1044, .kind = K::Button, .text = "Seurakunta", .row = 1, .column = 2},
                {.id = 1110, .kind = K::Button, .text = "Vaihda", .row = 2, .column = 0, .style = cs::hidden},
                {.id = 1111,
                 .kind = K::Button,
                 .row = 2,
                 .column = 1,
                 .columnSpan = 2,
                 .style = cs::hidden,
                 .width = 60},
                {.id = 1109, .kind = K::Button, .text = "Kontaktit", .row = 3, .column = 0, .style = cs::hidden},
                {.id = 4, .kind = K::Button, .text = "Näytä saatavuus", .row = 3, .column = 1, .style = cs::hidden},
                {.id = 3, .kind = K::Button, .text = "Näytä edelliset", .row = 3, .column = 2, .style = cs::hidden},
                {.id = 1127,
                 .kind = K::Label,
                 .text = "( * = Puhuja Ei käytettävissä ! )",
                 .row = 4,
                 .column = 0,
                 .columnSpan = 2,
                 .style = cs::hidden},
                {.id = 1148,
                 .kind = K::Label,
                 .text = "# Aika ei sovi",
                 .row = 5,
                 .column = 0,
                 .columnSpan = 3,
                 .style = cs::hidden | cs::wrap},
                {.id = 1165, .kind = K::Label, .row = 6, .column = 0, .columnSpan = 4, .style = cs::hidden | cs::wrap},
            },
    };
}

} // namespace orvek::dialogs

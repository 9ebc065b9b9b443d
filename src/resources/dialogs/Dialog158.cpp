/*
 * Builds the local talks page as a single template. The 26-row week list runs across all four
 * columns, followed by two detail labels and a row of four pick buttons. Below them are a row of
 * four buttons that start hidden, two legend labels and a hidden wrapping note at the foot.
 */
#include "resources/dialogs/Templates.h"

namespace orvek::dialogs {

// The local talks page of the schedule sheet: the 26 weeks with their
// incoming talk, speaker, congregation and the three progress marks.
DialogTemplate dialog158() {
    using K = ControlKind;
    // The nine tab stops split each row of list 1075 into ten fields, matching the ten titles.
    // Each of the marks Kysytty, Vahvistettu and Muistutus is followed by an untitled field. For
    // the first two, that field starts only six units after the mark (352 to 358, and 404 to 410).
    // Adding or removing a column means changing tabStops and columnTitles together. Of the
    // legends, 1127 starts hidden while 1148 is shown.
    return {
        .id = 158,
        .caption = "Paikalliset esitelmät",
        .controls =
            {
                {.id = 1075,
                 .kind = K::ListBox,
                 .row = 0,
                 .columnSpan = 4,
                 .width = 128,
                 .height = 26,
                 .tabStops = {62, 95, 200, 320, 352, 358, 404, 410, 448},
                 .columnTitles = {"Viikko", "Esitelmä", "Puhuja", "Seurakunta", "Kysytty", "", "Vahvistettu", "",
                                  "Muistutus", ""}},
                {.id = 1091, .kind = K::Label, .row = 1, .column = 0, .width = 24},
                {.id = 1090, .kind = K::Label, .row = 1, .column = 1, .columnSpan = 3, .width = 60},
                {.id = 1077, .kind = K::Button, .text = "Valitse esitelmä", .row = 2, .column = 0, .width = 26},
                {.id = 1078, .kind = K::Button, .text = "Valitse puhuja", .row = 2, .column = 1, .width = 26},
                {.id = 1079, .kind = K::Button, .text = "Valitse seurakunta", .row = 2, .column = 2, .width = 26},
                {.id = 1092, .kind = K::Button, .text = "Poista valinnat", .row = 2, .column = 3, .width = 26},
                {.id = 1109, .kind = K::Button, .text = "Kontaktit", .row = 3, .column = 0, .style = cs::hidden},
                {.id = 4, .kind = K::Button, .text = "Näytä saatavuus", .row = 3, .column = 1, .style = cs::hidden},
                {.id = 3, .kind = K::Button, .text = "Näytä edelliset", .row = 3, .column = 2, .style = cs::hidden},
                {.id = 5,
                 .kind = K::Button,
                 .text = "Näytä edelliset - esitelmä",
                 .row = 3,
                 .column = 3,
                 .style = cs::hidden},
                {.id = 1127,
                 .kind = K::Label,
                 .text = "( * = Puhuja ei ole käytettävissä! )",
                 .row = 4,
                 .column = 0,
                 .columnSpan = 2,
                 .style = cs::hidden},
                {.id = 1148, .kind = K::Label, .text = "# Aika ei sovi", .row = 4, .column = 2, .columnSpan = 2},
                {.id = 1165, .kind = K::Label, .row = 5, .column = 0, .columnSpan = 4, .style = cs::hidden | cs::wrap},
            },
    };
}

} // namespace orvek::dialogs

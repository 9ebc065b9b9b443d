// orvek-cli: the headless face of the planner. Each family of subcommands
// adds itself here; the shared contract is in Command.h.

#include "app/cli/Command.h"

using namespace orvek::cli;

int main(int argc, char** argv) {
    CLI::App app{"Orvek public talk planner, command line"};
    app.require_subcommand(1);

    Common common;
    Commands commands;
    addDocumentCommands(app, common, commands);
    addPlanCommands(app, common, commands);
    addPickCommands(app, common, commands);
    addExchangeCommands(app, common, commands);
    addCheckCommands(app, common, commands);
#ifdef ORVEK_CLI_REPORTS
    addReportCommands(app, common, commands);
#endif
    addDutyCommands(app, common, commands);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);
        return fail(e.what(), kExitRefused);
    }
    for (const Command& c : commands)
        if (c.app->parsed()) return c.run();
    return kExitRefused;
}

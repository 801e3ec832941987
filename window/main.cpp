// Program start: the card table window on the one table of the process.
#include "Unit1.h"

#include "Application.h"

#include "CardTable.h"

int main(int argc, char** argv) {
    tk::Application application(argc, argv);
    static CardTable table; // the one table: zero at start, alive until the end
    const auto form = tk::createForm<TForm1>(table);
    return application.run(*form);
}

// The Windows program's own start-up (application, window, FormCreate with its pictures), ended
// when the window and every control on it have painted their first frame.
#include "FirstFrame.h"

#include "Application.h"
#include "NativeControl.h"
#include "Unit1.h"

#include "CardTable.h"

int main(int argc, char** argv) {
    tk::Application application(argc, argv);
    static CardTable table;
    const auto form = tk::createForm<TForm1>(table);
    quitAfterFirstFrameOf(form->native().hwnd);
    return application.run(*form);
}

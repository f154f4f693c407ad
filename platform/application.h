#pragma once

#include <QApplication>

// The application object. A failure that escapes an event handler is shown in the error box and
// the program goes on with the state the handler left.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Creates a form and stores it in its global pointer before the form's creation handler runs,
    // so the handler can already reach the form through that pointer.
    template <class Form, class... Args>
    static void CreateForm(Form*& pointer, Args&&... args)
    {
        pointer = new Form(std::forward<Args>(args)...);
        if constexpr (requires { pointer->FormCreate(); })
            pointer->FormCreate();
    }
};

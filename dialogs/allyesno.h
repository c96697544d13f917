#pragma once

#include "core/programstate.h"
#include "dialogs/smallwindow.h"

class QLabel;
class QPushButton;

namespace gridcraft {

// The yes/no box: asks the question chosen by YesNoCode and answers in YesNoCode, AnswerYes or
// AnswerNo. Closed from its system menu it leaves the question number there.
class AllYesNo : public SmallWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::AllYesNo;
    static constexpr int Yes = AnswerYes;
    static constexpr int No = AnswerNo;
    explicit AllYesNo(Program& program);

    QLabel* const Label1;       // the question
    QPushButton* const AllYes;  // answers Yes
    QPushButton* const AllNo;   // answers No

private:
    void answer(int code);
};

}  // namespace gridcraft

#include "relations/windows/Correspondence.h"

#include "platform/Launch.h"
#include "relations/rules/Cards.h"
#include "relations/rules/Numbers.h"
#include "relations/windows/frmAdreslabel.h"

namespace bx {

void showAddressLabel(QWidget* parent, Context& context, RelationNr relation) {
    std::vector<frmAdreslabel::Block> blocks{{"Formeel", addressLabel(context, relation, Formality::Formal)},
                                             {"Informeel", addressLabel(context, relation, Formality::Informal)}};
    const QString recipients = mailRecipients(context, mailAddresses(context.gcnMain, relation));
    if (!recipients.isEmpty()) blocks.push_back({"e-Mail adres(sen)", recipients, 3});
    frmAdreslabel(parent, blocks).ask();
}

void mailRelation(QWidget* parent, Context& context, RelationNr relation) {
    if (readNumbers(context.gcnMain, relation).isEmpty()) return tell(parent, "Geen communicatie gegevens ingevoerd");
    const QStringList addresses = mailAddresses(context.gcnMain, relation);
    if (addresses.isEmpty()) return tell(parent, "Geen e-Mail adres ingevoerd");
    SendMail(mailRecipients(context, addresses), {}, {});
}

}  // namespace bx

/*
 * Checks that a client has a party in the settlement register and, when there is none, lets the
 * user include it on the spot, in a fixed order: look up, ask, authorise, write.
 */
#include "finance/postings/account_settlement/consiste_acerto.h"

#include "core/db/conexao.h"
#include "core/db/passo_gravacao.h"
#include "core/db/sessao.h"
#include "core/ui/autorizacao.h"
#include "core/ui/mensagens.h"
#include "finance/ledger/antigo.h"

namespace arv::lancamentos {

bool CONSISTE_ACERTO(QWidget *pai, qint32 crsCliente, const QString &razaoSocial, const QString &classe,
                     const db::Sessao &s)
{
    // The client's read fails under the check's own tag; its writers under theirs.
    db::PassoDaGravacao passo(0);
    const bool semCadastro = passo.salvar([&] {
        return passo.em(QStringLiteral("F-0434-00032"), QStringLiteral("CONSISTE_ACERTO"), [&] {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            return clienteSemCadastroAcerto(c, crsCliente);
        });
    });
    if (!semCadastro)
        return true;
    if (!ui::PERGUNTAR(QStringLiteral("O SACADO NAO POSSUI CADASTRO NO ACERTO DESEJA INCLUIR ?"),
                       QStringLiteral("ATENÇÃO"), pai))
        return false;
    // The authorisation comes after the user's yes and before the write, so a no at either point
    // returns false with nothing included.
    if (!ui::PEDIR_AUTORIZACAO(QStringLiteral("GERENTE"), pai))
        return false;
    incluirCadastroAcerto(crsCliente, razaoSocial, classe, s.data);
    return true;
}

} // namespace arv::lancamentos

#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "finance/registrations/party_finance/ficha_parte_dados.h"

#include <QString>

#include <optional>
#include <vector>

namespace arv::db {
struct Sessao;
}

namespace arv::cadastros {

// Process steps of the supplier finance record screen.
inline constexpr qint32 kPseFornecedorIncluir = 1323;
inline constexpr qint32 kPseFornecedorConsultar = 1324;
inline constexpr qint32 kPseFornecedorManter = 1325;
inline constexpr qint32 kPseFornecedorNotificar = 1326;
inline constexpr qint32 kPseFornecedorLiberar = 1327;
inline constexpr qint32 kPseFornecedorFichaCadastral = 1329;

// Registration status of a supplier: the finance record moves it from 834 to 835.
inline constexpr qint32 SPS_FORNECEDOR_CADASTRO_FINANCEIRO = 834;
inline constexpr qint32 SPS_FORNECEDOR_CADASTRO_COMPRA = 835;
inline constexpr qint32 SPS_FORNECEDOR_RESTRICAO_FINANCEIRO = 836;

// The status a save or a flow of the step writes: 835 after an inclusion, a
// maintenance or a release, 836 after a notification; none for other steps.
std::optional<qint32> statusDoPasso(qint32 pse);

// One side's stored payment terms with the names of its codes; the term's code as stored.
struct LadoPagamentoFornecedor : OperacaoGuardada {};

// A supplier as its finance record screen shows it.
struct FichaFornecedor : CadastroParte {
    bool temFinanceiro = false;
    db::Campo PAFCF, OBS_AFCF, usuarioPosicao, DT_ATUA, HR_ATUA, PAD;
    db::Campo usuarioEnvio, DT_ENVIO, HR_ENVIO;
    LadoPagamentoFornecedor compra, servico;
    // The purchasing module's notification of the supplier (its latest one).
    db::Campo OBS_NOTIFICA, usuarioNotificou, DT_INI, HR_INI, OBS_LIBERAR, usuarioLiberou, DT_FIN, HR_FIN;

    QString nomeMostrado() const;
};

// The supplier by its code, whatever the state of its rows; nothing when there is no supplier row.
std::optional<FichaFornecedor> lerFichaFornecedor(qint32 crs);

// Position texts and their letters: "APROVADO" 'A', "REPROVADO" 'R', "AG.POSIÇÃO" 'P'.
QString textoPosicao(const QString &letra);
std::optional<QString> letraPosicao(const QString &texto);

// What a save of the finance record writes.
struct TermosLadoFornecedor {
    std::optional<qint32> OPFI, fOPFI, TPAR, pOPFI;
};
struct RegistroFornecedor {
    QString posicao;   // the position list's text
    QString observacao;
    QString protesto;  // the protest list's text: "SIM" or another
    TermosLadoFornecedor compra, servico;
};

// Saves the finance record, both payment-terms rows (made live again when
// deleted) and the registration status of the step, which moves to 835 only from
// 834, in one transaction on the locked supplier row. One row per supplier and
// table; the creation stamp is written once.
db::Verificacao gravarFichaFornecedor(qint32 crs, qint32 pse, const RegistroFornecedor &r, const db::Sessao &sessao);

// Marks both payment-terms rows of the supplier deleted, in one transaction.
void excluirTermosFornecedor(qint32 crs);

// Notifies the supplier (status 836 and an open notification row), in one
// transaction that locks the supplier first: a supplier already at 836 or with an
// open notification is refused, so two workstations never open two.
db::Verificacao notificarFornecedor(qint32 crs, const QString &motivo, const db::Sessao &sessao);

// Releases the notification (status 835, open rows closed with the note), in one
// transaction; refused when the supplier is no longer at 836.
db::Verificacao liberarFornecedor(qint32 crs, const QString &nota, const db::Sessao &sessao);

// The supplier's notifications by finance, oldest first, as the history grid shows them.
std::vector<QStringList> notificacoesFornecedor(qint32 crs);

// "NAME-DD/MM/YYYY-HH:MM:SS", the name alone without a date, nothing without a name.
QString quemQuando(const db::Campo &nome, const db::Campo &data, const db::Campo &hora);

} // namespace arv::cadastros

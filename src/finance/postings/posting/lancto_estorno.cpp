// Maintenance of stored postings on the posting screen: a posting looked up by its
// number, and the reversal of a revenue or of a settled invoice with its reason.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/db/configuracao.h"
#include "core/db/leitura.h"
#include "core/ui/avisos.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/mensagens.h"
#include "finance/ledger/estorno.h"
#include "finance/postings/settlement/baixa_dados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace arv::lancamentos {

namespace {

// The search options whose number names a stored posting of the side.
bool opcaoDoLado(LadoLancamento lado, const QString &opcao)
{
    if (lado == LadoLancamento::Receita)
        return opcao == u"NR.RECEITA" || opcao == u"NR.FATURA";
    if (lado == LadoLancamento::Despesa)
        return opcao == u"NR.DESPESA" || opcao == u"NR.DUPLICATA";
    return false;
}

} // namespace

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::ligarEventosEstorno()
{
    // None of these handlers has a tag of its own: each traps its failure untagged,
    // under its own name.
    ui::filtros::enterExecuta(TXTNUMERO, [this] {
        guardar(QString(), QStringLiteral("TXTNUMERO_KeyPress"), [this] { TXTNUMERO_Enter(); });
    });
    connect(CHKESTORNO, &QCheckBox::toggled, this, [this](bool marcado) {
        guardar(QString(), QStringLiteral("CHKESTORNO_Click"),
                [this, marcado] { BTESTORNAR->setVisible(marcado); });
    });
    connect(CMBJUSTIFICATIVA, &QComboBox::activated, this, [this] {
        guardar(QString(), QStringLiteral("CMBJUSTIFICATIVA_Click"),
                [this] { CMBJUSTIFICATIVA_Click(); });
    });
    connect(BTESTORNAR, &QPushButton::clicked, this, [this] {
        guardar(QString(), QStringLiteral("BTESTORNAR_Click"), [this] { BTESTORNAR_Click(); });
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTNUMERO_Enter()
{
    // Only the maintenance steps name what the number is.
    if (TXTNUMERO->text().isEmpty() || !opcaoDoLado(lado(), LBLMSELECAO->text()))
        return;
    exibirLancamentoGravado(lado(), LBLMSELECAO->text(), TXTNUMERO->text());
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBJUSTIFICATIVA_Click()
{
    if (!CMBJUSTIFICATIVA->currentText().isEmpty())
        LBLCES = QString::number(db::OBTER_CODIGO(CMBJUSTIFICATIVA->currentText(), QStringLiteral("ZTR_ESTORNO"),
                                                  QStringLiteral("STATUS"), QStringLiteral("CES")));
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTESTORNAR_Click()
{
    const qint32 pse = PSE.value_or(0);
    if (LBLPROCESSO != palavra::SEL || !regraEstorno(PRC.value_or(0), pse))
        return;
    LBLPROCESSO = palavra::ESTORNAR.toString();
    const bool aceito = consistir();
    // The document stays shown whatever the answer, until a reversal is made.
    LBLPROCESSO = palavra::SEL.toString();
    if (!aceito)
        return;

    const bool fatura = pse == passoEstorno::FATURA;
    if (!ui::PERGUNTAR(fatura ? perguntaEstornoFatura() : perguntaEstornoReceita(), QStringLiteral("Atenção"), this))
        return;
    Justificativa j{pse, std::nullopt, TXTJUSTIFICATIVA->text()};
    if (const auto ces = db::chaveNumerica(LBLCES))
        j.CES = static_cast<qint32>(*ces);
    const qint32 numero =
        static_cast<qint32>(db::chaveNumerica(fatura ? LBLNR_FATURA : TXTNR_DESPREC->text()).value_or(0));
    Estorno e;
    if (fatura) {
        std::optional<db::FalhaDoPasso> falhaDaCobranca;
        guardar(QStringLiteral("F-0433-00025"), QStringLiteral("ESTORNAR_FATURA"), [&] {
            try {
                e = ESTORNAR_FATURA(numero, j, sessao());
            } catch (const db::FalhaDoPasso &f) {
                falhaDaCobranca = f;
            }
        });
        // The collection half of the reversal has a trap of its own.
        if (falhaDaCobranca) {
            ui::registrarFalhaDoPasso(*this, *falhaDaCobranca);
            return;
        }
    } else
        guardar(QStringLiteral("F-0433-00027"), QStringLiteral("ESTORNAR_RECEITA"),
                [&] { e = ESTORNAR_RECEITA(numero, j, sessao()); });
    if (!e.feito) {
        ui::mostrarAviso(e.aviso, this);
        return;
    }
    ui::MSG(baixa::textoEstornoConcluido(), QString(), this);
    BtCancelar_Click();
}

} // namespace arv::lancamentos

/*
 * Prints the three sheets of the NF-e views and ties each one to its button. A click runs its
 * command under the button's tag; the command then runs the sheet under a second, inner tag. The
 * product list and the fiscal sheet share one path that prints copies through the printer dialog,
 * while the bookkeeping sheet goes straight to the current printer. In each case a local flag, set
 * only after the sheet's body has returned, decides whether the success message appears.
 */
#include "fiscal/screens/printed_sheets/comandos_folhas.h"

#include "core/db/sessao.h"
#include "core/print/escolha_impressora.h"
#include "core/ui/mensagens.h"
#include "fiscal/screens/printed_sheets/ficha_escrituracao.h"
#include "fiscal/screens/printed_sheets/ficha_fiscal.h"
#include "fiscal/screens/printed_sheets/fonte_folhas.h"
#include "fiscal/screens/printed_sheets/relatorio_produtos.h"

#include <QAbstractButton>

namespace arv::fiscal {

namespace {

// One sheet per copy, each under the sheet's tag; after a failure no further
// copy is begun and the command says nothing, nor when no copy was printed.
void imprimirCopias(const db::Sessao &sessao, const QString &nomePdf, QStringView procedimento,
                    const GuardaFolha &guarda, const std::function<void(impressao::EscritorPagina &)> &folha,
                    QWidget *pai)
{
    // Both outlive the single copy. If the second of three copies fails, impressas stays 1, the
    // third call returns at once and no message is shown.
    bool falhou = false;
    int impressas = 0;
    const bool impresso = impressao::imprimirComCopias(
        sessao.cCUARV, nomePdf,
        [&](impressao::EscritorPagina &e) {
            if (falhou)
                return;
            // Set only after folha returns, so a guard that stops the body short leaves it false
            // and the copy counts as failed.
            bool terminou = false;
            guarda(procedimento, [&] {
                folha(e);
                terminou = true;
                ++impressas;
            });
            falhou = !terminou;
        },
        pai);
    if (impresso && !falhou && impressas > 0)
        ui::MSG(QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!"), QString(), pai);
}

} // namespace

void imprimirProdutos(const FonteFolhas &fonte, const db::Sessao &sessao, const GuardaFolha &guarda, QWidget *pai)
{
    // Configuration and document are read once, before the dialog, and shared by the copies; the
    // grid is fetched again for each copy.
    const ConfigProdutos config = configProdutos(fonte);
    const DocumentoProdutos doc = documentoProdutos(fonte);
    imprimirCopias(sessao, QStringLiteral("RELPROD"), u"RELATORIO_RELPROD", guarda,
                   [&](impressao::EscritorPagina &e) {
                       RELATORIO_RELPROD(e, config, doc, fonte.gradeFolha(u"GRIDRELDADOS"));
                   },
                   pai);
}

void imprimirFichaFiscal(const FonteFolhas &fonte, const db::Sessao &sessao, const GuardaFolha &guarda,
                         QWidget *pai)
{
    const bool terceiro = fonte.telaNfe() == TelaNfe::Terceiro;
    imprimirCopias(sessao, codigoFichaFiscal(fonte), terceiro ? u"DOCIMPR_FFD_TERCEIRO" : u"DOCIMPR_FFD_PROPRIO",
                   guarda, [&](impressao::EscritorPagina &e) { DOCIMPR_FFD(e, fonte); }, pai);
}

void imprimirFichaEscrituracao(const FonteFolhas &fonte, const GuardaFolha &guarda, QWidget *pai)
{
    // A sheet without a fiscal number also returns normally, so its short form is reported as
    // printed too.
    bool impressa = false;
    impressao::imprimirNaAtual(codigoFichaEscrituracao(fonte), [&](impressao::EscritorPagina &e) {
        guarda(u"DOCIMPR_AEF_DETALHADO", [&] {
            DOCIMPR_AEF_DETALHADO(e, fonte);
            impressa = true;
        });
    });
    if (impressa)
        ui::MSG(QStringLiteral("FICHA IMPRESSA COM SUCESSO!!!!"), QString(), pai);
}

void ligarComandosFolhas(QAbstractButton *rprod, QAbstractButton *ffd, QAbstractButton *fef, const FonteFolhas &fonte,
                         const db::Sessao &sessao, const GuardaFolha &guarda, QWidget *pai)
{
    // pai is the connection's context, so it must not be null, and the link ends with it. The tag
    // name and guard are copied because clicks come after this call has returned; fonte and sessao
    // are held by reference and must outlive the buttons' use.
    const auto ligar = [&](QAbstractButton *botao, QStringView procedimento, std::function<void()> acao) {
        QObject::connect(botao, &QAbstractButton::clicked, pai,
                         [guarda, nome = procedimento.toString(), acao = std::move(acao)] { guarda(nome, acao); });
    };
    ligar(rprod, u"BTRPROD_Click", [&fonte, &sessao, guarda, pai] { imprimirProdutos(fonte, sessao, guarda, pai); });
    ligar(ffd, u"BTFFD_Click", [&fonte, &sessao, guarda, pai] { imprimirFichaFiscal(fonte, sessao, guarda, pai); });
    ligar(fef, u"BTFEF_Click", [&fonte, guarda, pai] { imprimirFichaEscrituracao(fonte, guarda, pai); });
}

} // namespace arv::fiscal

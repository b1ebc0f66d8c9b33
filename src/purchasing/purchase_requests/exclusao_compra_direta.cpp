/*
 * Leads the user through deleting a direct purchase, one of its items or a supplier order, and
 * calls the writer once the answers allow it. Each way out is returned as an enum value, so the
 * caller can decide what the screen does next. Both purchase deletions end in excluirTudo when the
 * whole purchase has to go.
 */
#include "purchasing/purchase_requests/exclusao_compra_direta.h"

#include "core/db/conexao.h"
#include "core/ui/autorizacao.h"
#include "core/ui/avisos.h"
#include "core/ui/mensagens.h"

namespace arv::compras::cmer {

namespace {

const QString kAtencao = QStringLiteral("ATENÇÃO");

bool confirmarExclusao(QWidget *pai)
{
    return ui::PERGUNTAR(QStringLiteral("CONFIRMA A EXCLUSÃO DO PEDIDO DE COMPRA ? "), kAtencao, pai);
}

FimExclusao excluirTudo(QWidget *pai, const CompraDireta &compra)
{
    const db::Verificacao v = EXCLUIR_COMPRA_DIRETA(compra);
    if (!ui::aceitar(v, pai))
        return FimExclusao::Recusada;
    return FimExclusao::CompraExcluida;
}

} // namespace

FimExclusao excluirCompraDireta(QWidget *pai, const CompraDireta &compra)
{
    if (!confirmarExclusao(pai))
        return FimExclusao::NaoConfirmada;
    return excluirTudo(pai, compra);
}

FimExclusao excluirItemCompraDireta(QWidget *pai, const CompraDireta &compra, const QString &cPeca)
{
    if (!confirmarExclusao(pai))
        return FimExclusao::NaoConfirmada;
    int itens = 0;
    {
        // The inner block ends this connection before the deletion starts and before a question
        // can keep the user waiting.
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        itens = itensDaCompra(c, compra.nCPRA);
    }
    // With a single item the second operand is not evaluated, so the item is never deleted alone
    // and the question about the whole purchase follows.
    if (itens > 1 && EXCLUIR_ITEM_COMPRA(compra, cPeca))
        return FimExclusao::ItemExcluido;
    if (!ui::PERGUNTAR(QStringLiteral("VOCE ESTA EXCLUINDO O UNICO ITEM DESTE PEDIDO A EXCLUSÃO DESTE ITEM IMPLICA NA "
                                      "EXCLUSÃO DO PEDIDO VOCE CONFIRMA ? "),
                       kAtencao, pai)) {
        ui::MSG(QStringLiteral("EXCLUSÃO ABORTADA"), QString(), pai);
        return FimExclusao::Abortada;
    }
    // Consent is asked for after the second Yes; without it nothing has been deleted.
    if (!ui::PEDIR_AUTORIZACAO(QStringLiteral("COMPRA"), pai))
        return FimExclusao::SemConsentimento;
    return excluirTudo(pai, compra);
}

FimAbortar abortarPcfor(QWidget *pai, const QString &nrPcfor)
{
    // Has to come before the conversion below, where "NOVO" would turn into 0.
    if (nrPcfor == u"NOVO")
        return FimAbortar::Novo;
    const ui::Mensagens::Resposta r =
        ui::Mensagens::atual().mostrar(pai, QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), kAtencao,
                                       ui::Mensagens::Icone::Nenhum, ui::Mensagens::Botoes::OkCancelar);
    if (r != ui::Mensagens::Resposta::Ok)
        return FimAbortar::Cancelado;
    ABORTAR_PCFOR(nrPcfor.toInt());
    return FimAbortar::Abortado;
}

} // namespace arv::compras::cmer

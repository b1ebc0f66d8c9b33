/*
 * Turns the rows of a customer's spreadsheet into orders in two stages. First linhasPlanilhaOcc
 * copies the cells into lines of text; later gerarOrdens parses that text back into quantities and
 * dates, so the formats celula writes must be ones the parsing accepts. A row that fails a check
 * becomes a message in puladas and the loop goes on to the next. A database error other than a
 * duplicate order number ends the run, while orders of earlier rows stay, each having had its own
 * transaction.
 */
#include "purchasing/occ/occ_importacao.h"

#include "checks/pedidos.h"
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/unidade_trabalho.h"
#include "core/sheet/leitor_planilha.h"
#include "core/text/datas.h"
#include "core/text/texto_arquivo.h"
#include "purchasing/occ/occ_dados.h"

namespace arv::compras::occ {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

QString celula(const planilha::PlanilhaLida &f, int linha, int coluna)
{
    switch (f.tipo(linha, coluna)) {
    case planilha::TipoCelula::Data: {
        const std::optional<QDate> d = f.data(linha, coluna);
        return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : f.texto(linha, coluna);
    }
    case planilha::TipoCelula::Numero: {
        // As the workstation shows a number: a decimal comma, no thousands separator.
        QString t = f.texto(linha, coluna);
        // A quantity of 2.5 thus reaches gerarOrdens as "2,5", which toInt refuses.
        return t.replace(u'.', u',');
    }
    default: return f.texto(linha, coluna);
    }
}

// An empty date cell gives no date; text that is no date is refused.
bool lerData(const QString &texto, std::optional<QDate> &data)
{
    data.reset();
    if (texto.trimmed().isEmpty())
        return true;
    data = texto::lerDataBrasil(texto.trimmed());
    return data.has_value();
}

// The order and part numbers come from the sheet: quoted as printable text only.
QString pulada(const LinhaPlanilhaOcc &l, const QString &motivo)
{
    // The three texts go into one arg call, so a "%4" inside an order number stays as it is and is
    // not taken for a placeholder.
    return QStringLiteral("LINHA %1 - OC %2 - PN %3 : %4")
        .arg(l.linha)
        .arg(texto::trechoImprimivel(l.OCC), texto::trechoImprimivel(l.PN_CLIENTE), motivo);
}

// The row of a cell the file keeps no result for, naming the cell.
QString semValor(const LinhaPlanilhaOcc &l)
{
    const auto [linha, coluna] = planilha::referenciaCelula(l.semValor);
    return pulada(l, planilha::textoSemValor(linha, coluna));
}

} // namespace

QString textoLinhasSemValor(const std::vector<LinhaPlanilhaOcc> &linhas)
{
    QStringList r;
    for (const LinhaPlanilhaOcc &l : linhas)
        if (!l.semValor.isEmpty())
            r << semValor(l);
    return r.isEmpty() ? QString() : QStringLiteral("LINHAS QUE NÃO SERÃO GERADAS .:\n") + r.join(u'\n');
}

std::vector<LinhaPlanilhaOcc> linhasPlanilhaOcc(const planilha::PlanilhaLida &f, int ultimaLinha)
{
    std::vector<LinhaPlanilhaOcc> linhas;
    // Row 1 is the heading; rows beyond the sheet's last read as empty.
    const int fim = std::min(ultimaLinha, f.ultimaLinha());
    for (int r = 2; r <= fim; ++r) {
        // Hides the function of the same name above: inside this loop semValor asks about a column
        // of row r.
        const auto semValor = [&](int c) { return f.tipo(r, c) == planilha::TipoCelula::FormulaSemValor; };
        const QString pn = celula(f, r, 1);
        // A part number the file keeps no result for is no empty column A.
        if (pn.isEmpty() && !semValor(1))
            continue;
        // The values follow the member order of LinhaPlanilhaOcc, columns A to F. Since all six
        // are QString, a changed order on either side would compile and swap fields silently.
        LinhaPlanilhaOcc l{r, pn, celula(f, r, 2), celula(f, r, 3), celula(f, r, 4), celula(f, r, 5),
                           celula(f, r, 6), {}};
        // Stops at the first such cell: with B5 and C5 both lacking a result, only B5 is named.
        for (int c = 1; c <= 6 && l.semValor.isEmpty(); ++c)
            if (semValor(c))
                l.semValor = planilha::nomeDaCelula(r, c);
        linhas.push_back(std::move(l));
    }
    return linhas;
}

OrdensGeradas gerarOrdens(const std::vector<LinhaPlanilhaOcc> &linhas, qint32 cus, QDate data, QTime hora)
{
    OrdensGeradas g;
    if (linhas.empty())
        return g;
    // The contract's defaults and the customer's part-number code, once for the sheet.
    const std::optional<ContratoPadrao> contrato = lerContrato(kContratoPlanilha);
    const std::optional<ClienteExibido> cliente = lerCliente(kClientePlanilha, kPseServico);
    // Stays empty when the customer is not found or has no code, and the product search then runs
    // without one.
    std::optional<qint32> cPartn;
    if (cliente && cliente->cPARTN && !cliente->cPARTN->isEmpty())
        cPartn = cliente->cPARTN->toInt();

    for (const LinhaPlanilhaOcc &l : linhas) {
        // Must come before the other checks: such a cell reads as empty, and an empty DT VAL would
        // pass lerData and give an order without its validity.
        if (!l.semValor.isEmpty()) {
            g.puladas << semValor(l);
            continue;
        }
        bool ok = false;
        const int qtde = l.QTDE.trimmed().toInt(&ok);
        if (!ok || qtde < 1 || qtde > kQuantidadeMaxima) {
            g.puladas << pulada(l, QStringLiteral("QTDE INVALIDA"));
            continue;
        }
        CabecalhoOcc h;
        if (!lerData(l.DATA_OCC, h.DT_OCC) || !lerData(l.DT_VAL, h.DT_VAL)) {
            g.puladas << pulada(l, QStringLiteral("DATA INVALIDA"));
            continue;
        }
        if (l.OCC.trimmed().isEmpty()) {
            g.puladas << pulada(l, QStringLiteral("FAVOR INFORMAR O NUMERO DA OC !"));
            continue;
        }
        const std::optional<ProdutoAchado> p = buscarProduto(BuscaProduto::PnCliente, l.PN_CLIENTE, true, cPartn);
        if (!p) {
            g.puladas << pulada(l, QStringLiteral("PARTNUMBER NÃO LOCALIZADO"));
            continue;
        }
        // The false asks for the price by product, as precoDoContrato on the order screen does for
        // a customer not ordering by family.
        const std::optional<PrecoContrato> preco = precoContrato(kContratoPlanilha, false, p->CODPROD.toInt());
        if (!preco || !preco->vFAT) {
            g.puladas << pulada(l, QStringLiteral("PRODUTO SEM VALOR NO CONTRATO"));
            continue;
        }
        h.OCC = l.OCC;
        h.IDtOCC = 1;
        h.IDtRS = 1;
        h.CRS = kClientePlanilha;
        h.CMZ = QStringLiteral("0");
        h.NR_CTRATO = QString::number(kContratoPlanilha);
        h.cCprCli = QString::number(kCompradorPlanilha);
        if (contrato) {
            h.MODFRETE = contrato->ModFrete.value_or(QString());
            // As the screen shows a contract: no freight code reads as freight 0.
            h.CFRETE = contrato->CFRETE.value_or(QString());
            if (h.CFRETE.isEmpty())
                h.CFRETE = QStringLiteral("0");
            h.CTP = contrato->CTP.value_or(QString());
            h.fOPFI = contrato->fOPFI.value_or(QString());
            h.OPFI = contrato->OPFI.value_or(QString());
            const QString b = contrato->PR_BOL.value_or(QString());
            h.PR_BOL = b == u"S" ? QStringLiteral("S") : QStringLiteral("N");
        }
        h.CUS = cus;
        h.DT_EM = data;
        h.HR_EM = hora;
        h.SPS = kSpsOccServico;

        ItemOcc item;
        item.CODPROD = p->CODPROD;
        item.PN_CLIENTE = p->PN_CLIENTE;
        // An amount the contract leaves empty is written empty, as on the screen.
        item.vOC = preco->vFAT;
        item.vVDA = preco->vVDA;
        item.vSERV = preco->vSERV;
        item.QTDE = qtde;
        item.SPS = kSpsOccServico;
        item.IDsOCC = 1;
        try {
            // Header and item share one transaction, so a failing item leaves no header without
            // items. The item takes its order number from the header just written, and a refused
            // header returns before it.
            const HeaderGravado hg = db::emTransacao(kArventis, [&](db::Conexao &c) {
                HeaderGravado r = gravarCabecalho(c, h);
                if (!r.veredito)
                    return r;
                item.NR_OCC = r.NR_OCC;
                gravarItem(c, item);
                return r;
            });
            if (!hg.veredito) {
                g.puladas << pulada(l, hg.veredito.aviso ? hg.veredito.aviso->texto : QString());
                continue;
            }
            // Reached only once the transaction has ended, so the list holds no order that was
            // undone.
            g.NR_OCC.push_back(hg.NR_OCC);
        } catch (const db::ErroBanco &e) {
            // A duplicate number can also surface as a database error, past the header's own
            // check; it then skips the row like a refusal. Any other error is thrown on.
            const std::optional<verificacoes::Veredito> recusa = verificacoes::recusaOccDuplicada(e);
            if (!recusa)
                throw;
            g.puladas << pulada(l, recusa->aviso ? recusa->aviso->texto : QString());
        }
    }
    return g;
}

} // namespace arv::compras::occ

// The batch of the settlement data unit: a title marked into the screen's batch
// with the work row of its payment, taken out again, and the batch dropped.

#include "finance/postings/settlement/baixa_dados.h"

#include "core/db/conexao.h"
#include "core/db/passo_gravacao.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "finance/ledger/valores.h"
#include "finance/postings/settlement/baixa_dados_interno.h"

namespace arv::lancamentos::baixa {

namespace v = valores;
using namespace detalhe;
using texto::Dinheiro;

// Each figure builds on the one before. A value of 1.000,00 with interest 10,00, fine 20,00,
// others 5,00 and discount 15,00 gives acrescimo 35,00, ajuste 20,00 and ajustado 1.020,00. A
// discount above the additions makes ajuste negative, so ajustado falls below the value.
ValoresAjuste calcularAjuste(Dinheiro valor, Dinheiro juros, Dinheiro multa, Dinheiro outros, Dinheiro desconto)
{
    ValoresAjuste a;
    a.acrescimo = juros + multa + outros;
    a.ajuste = a.acrescimo - desconto;
    a.ajustado = valor + a.ajuste;
    return a;
}

// Checks the title, stamps it with the batch number and replaces its work row, all in one
// transaction, so the stamp and the row stand or fall together. A refusal comes back as the
// returned Verificacao.
db::Verificacao marcarTitulo(const Marcacao &m, const db::Sessao &s)
{
    db::PassoDaGravacao passo(kFormulario);
    return passo.salvar([&] {
        return db::emTransacao(kConexao, [&](db::Conexao &c) {
            passo.recomecar();
            const Tabelas &t = tabelas(m.lado);
            const std::optional<TituloLido> titulo = lerTitulo(c, m.lado, m.titulo);
            // Both refusals come before the first write. The flag passed to the notice separates a
            // title that is absent or not active (false) from one already closed (true).
            if (!titulo || titulo->SIT_REG != u"E")
                return db::Verificacao::recusada(avisoTituloRecusado(m.lado, {m.titulo, false}));
            // A title without a status passes, as only a known SPS at or above kStatusFechado
            // counts as closed.
            if (titulo->SPS && *titulo->SPS >= kStatusFechado)
                return db::Verificacao::recusada(avisoTituloRecusado(m.lado, {m.titulo, true}));

            // A title that already carries a batch number simply moves to m.lote; the old number
            // is not compared.
            passo.em(escritorDoTitulo(m.lado).etiqueta, escritorDoTitulo(m.lado).nome, [&] {
                c.executar(QStringLiteral("UPDATE ") + t.titulo + QStringLiteral(" SET nLOG = ? WHERE ") + t.numero
                               + QStringLiteral(" = ? AND SIT_REG = 'E'"),
                           {m.lote, m.titulo});
            });
            const EscritorDaBaixa trabalho = escritorDoTrabalho(m.lado);
            passo.em(trabalho.etiqueta, trabalho.nome, [&] {
                // At most one work row per title, whichever batch wrote the old one.
                c.executar(QStringLiteral("DELETE FROM ") + t.trabalho + QStringLiteral(" WHERE ") + t.numero
                               + QStringLiteral(" = ?"),
                           {m.titulo});
                // Date and time come from one reading, so DT_EM and HR_EM cannot fall on different
                // sides of midnight.
                const db::DataHoraBanco agora = db::dataHoraBanco();
                if (m.lado == Lado::Receber) {
                    // The receivable row has no columns for fine, interest or discount, and its
                    // vPAGO is passed on even when zero, unlike the payable one.
                    c.executar(QStringLiteral("INSERT INTO zxtemp_receita_fatura_baixa (NR_FATURA, nLOG, Baixar, vPAGO, "
                                              "cMOPAGO, CFMPAGO, DT_PAGO, Opfi, CONTA, CHK_AJUSTE, CUS, DT_EM, HR_EM, SIT_REG) "
                                              "VALUES (?, ?, 'SIM', ?, ?, ?, ?, ?, NULL, NULL, ?, ?, ?, 'E')"),
                               {m.titulo, m.lote, v::dinheiro(m.valorPago), v::codigo(m.cMOPAGO), v::taxa(m.CFMPAGO),
                                v::data(m.pagamento), v::codigo(m.OPFI), v::usuario(s), agora.data, agora.hora});
                } else {
                    // Zero amounts of the payable row are left empty, as its readers expect.
                    const auto naoZero = [](const std::optional<Dinheiro> &d) {
                        // Turns 0,00 into an empty value and lets 12,50 through. It is applied to
                        // vPAGO, vAcre and vAjuste; the fine, interest, others and discount are
                        // passed as they come.
                        return d && *d != Dinheiro() ? d : std::optional<Dinheiro>();
                    };
                    // Parameters are bound by position, so their order must follow the column
                    // list. Baixar, CONTA and SIT_REG are literals in the text and take no
                    // parameter.
                    c.executar(QStringLiteral("INSERT INTO zxtemp_despesa_duplicata_baixa (NR_DUPLICATA, nLOG, Baixar, vPAGO, "
                                              "cMOPAGO, CFMPAGO, DT_PAGO, Opfi, CHK_AJUSTE, vMulta, vJuros, vOutros, vDesc, "
                                              "vAcre, vAjuste, CONTA, CUS, DT_EM, HR_EM, SIT_REG) "
                                              "VALUES (?, ?, 'SIM', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, 'E')"),
                               {m.titulo, m.lote, v::dinheiro(naoZero(m.valorPago)), v::codigo(m.cMOPAGO),
                                v::taxa(m.CFMPAGO), v::data(m.pagamento), v::codigo(m.OPFI),
                                m.ajuste ? QStringLiteral("S") : QStringLiteral("N"), v::dinheiro(m.vMulta),
                                v::dinheiro(m.vJuros), v::dinheiro(m.vOutros), v::dinheiro(m.vDesc),
                                v::dinheiro(naoZero(m.vAcre)), v::dinheiro(naoZero(m.vAjuste)), v::usuario(s),
                                agora.data, agora.hora});
                }
            });
            return db::Verificacao::aceita();
        });
    });
}

// Undoes marcarTitulo, deleting the work row and clearing the batch number in one transaction. A
// title that was not marked passes without error, since the statements then have nothing to
// change.
void desmarcarTitulo(Lado lado, qint32 titulo)
{
    db::PassoDaGravacao passo(kFormulario);
    const EscritorDaBaixa trabalho = escritorDoTrabalho(lado), doTitulo = escritorDoTitulo(lado);
    passo.salvar([&] {
        db::executarEmTransacao(kConexao, [&](db::Conexao &c) {
            passo.recomecar();
            const Tabelas &t = tabelas(lado);
            passo.em(trabalho.etiqueta, trabalho.nome, [&] {
                c.executar(QStringLiteral("DELETE FROM ") + t.trabalho + QStringLiteral(" WHERE ") + t.numero
                               + QStringLiteral(" = ?"),
                           {titulo});
            });
            passo.em(doTitulo.etiqueta, doTitulo.nome, [&] {
                c.executar(QStringLiteral("UPDATE ") + t.titulo + QStringLiteral(" SET nLOG = 0 WHERE ") + t.numero
                               + QStringLiteral(" = ? AND SIT_REG = 'E'"),
                           {titulo});
            });
        });
    });
}

// Clears the work tables of both sides, since only the batch number is known here and not the
// side. The titles' own nLOG is not written.
void descartarLote(qint32 lote)
{
    db::executarEmTransacao(kConexao, [&](db::Conexao &c) {
        c.executar(QStringLiteral("DELETE FROM zxtemp_despesa_duplicata_baixa WHERE nLOG = ?"), {lote});
        c.executar(QStringLiteral("DELETE FROM zxtemp_receita_fatura_baixa WHERE nLOG = ?"), {lote});
    });
}

namespace detalhe {

// Expects a row selected with colunasTrabalho for the same side: the receivable list does not
// carry the columns read in the payable branch.
LinhaTrabalho linhaTrabalho(const db::Linha &l, Lado lado)
{
    LinhaTrabalho w;
    w.valorPago = v::dinheiroDoBanco(l.campo(u"vPAGO"));
    w.cMOPAGO = v::codigoDoBanco(l.campo(u"cMOPAGO"));
    w.CFMPAGO = v::taxaDoBanco(l.campo(u"CFMPAGO"));
    w.pagamento = v::dataDoBanco(l.campo(u"DT_PAGO"));
    w.OPFI = v::codigoDoBanco(l.campo(u"Opfi"));
    if (lado == Lado::Pagar) {
        // Only "S" switches the adjustment on; any other content reads as off.
        w.ajuste = l.texto(u"CHK_AJUSTE") == u"S";
        w.vMulta = v::dinheiroDoBanco(l.campo(u"vMulta"));
        w.vJuros = v::dinheiroDoBanco(l.campo(u"vJuros"));
        w.vOutros = v::dinheiroDoBanco(l.campo(u"vOutros"));
        w.vDesc = v::dinheiroDoBanco(l.campo(u"vDesc"));
        w.vAcre = v::dinheiroDoBanco(l.campo(u"vAcre"));
        w.vAjuste = v::dinheiroDoBanco(l.campo(u"vAjuste"));
    }
    return w;
}

// Both sides name the title's key NUMERO, so a reader can find it without knowing the side. A
// column read by linhaTrabalho must be listed here too.
QString colunasTrabalho(Lado lado)
{
    return lado == Lado::Pagar
        ? QStringLiteral("NR_DUPLICATA AS NUMERO, nLOG, vPAGO, cMOPAGO, CFMPAGO, DT_PAGO, Opfi, CHK_AJUSTE, vMulta, "
                         "vJuros, vOutros, vDesc, vAcre, vAjuste")
        : QStringLiteral("NR_FATURA AS NUMERO, nLOG, vPAGO, cMOPAGO, CFMPAGO, DT_PAGO, Opfi");
}

} // namespace detalhe

} // namespace arv::lancamentos::baixa

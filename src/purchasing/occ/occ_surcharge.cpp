/*
 * Finds an order unit by one of three numbers and releases a surcharge onto it. The lookup takes
 * no lock and accepts a unit in any state, so the release reads the unit again, locked, and goes
 * on only if its state still allows it. The service order's position stamp and workflow note
 * follow in the same transaction. A PassoAtual shared by liberarSurcharge and gravarLiberacao
 * marks which of those two writers is at work, so that a failure can be named.
 */
#include "purchasing/occ/occ_surcharge.h"

#include "core/db/conexao.h"
#include "core/db/passo_atual.h"
#include "core/db/resultado.h"
#include "core/db/unidade_trabalho.h"
#include "core/db/valor.h"


namespace arv::compras::occ {

namespace {
const QString kArventis = QStringLiteral("ARVENTIS");
// The form number the release's writers carry in their error tags.
constexpr qint32 kFormularioSurcharge = 193;

// Keeps a null amount apart from zero; a caller that wants zero says so itself, as gravarLiberacao
// does.
std::optional<texto::Dinheiro> dinheiro(const db::Linha &l, QStringView c)
{
    return l.nulo(c) ? std::nullopt : texto::Dinheiro::doBanco(l.texto(c));
}
} // namespace

QString controleInterno(const QString &digitado)
{
    QString d = digitado.trimmed();
    // One leading P is dropped so that the padding counts the digits alone: "P123" becomes "123",
    // then "000123". Longer input is not cut, so "1234567" gives "P1234567".
    if (d.startsWith(u'P'))
        d.remove(0, 1);
    return QStringLiteral("P") + d.rightJustified(6, u'0');
}

std::optional<UnidadeSurcharge> localizarUnidade(NumeroUnidade tipo, const QString &numero)
{
    const QString t = numero.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QString filtro;
    db::Valor v{t};
    switch (tipo) {
    case NumeroUnidade::OrdemServico: {
        bool ok = false;
        const qint32 os = t.toInt(&ok);
        if (!ok)
            return std::nullopt;
        // Each case supplies a fixed column name to complete "WHERE D." below, and the typed value
        // is only ever bound.
        filtro = QStringLiteral("NR_OS = ?");
        v = os;
        break;
    }
    case NumeroUnidade::ControleInterno:
        filtro = QStringLiteral("CTRL_INTERNO = ?");
        v = controleInterno(t);
        break;
    case NumeroUnidade::Serie:
        filtro = QStringLiteral("SERIE_PECA = ?");
        v = t;
        break;
    }
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // The left join still finds a unit that has no matching order row.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT D.IDOCC, D.NR_OS, A.OCC, D.vOC, D.vVDA, D.vSERV, D.SIT_FAT, D.SIT_OC, D.CTRL_INTERNO, "
                       "D.SERIE_PECA FROM fin_occ_arqpedido_detalhe AS D LEFT JOIN FIN_OCC AS A ON A.NR_OCC = D.NR_OCC "
                       "WHERE D.")
            + filtro + QStringLiteral(" ORDER BY D.IDOCC LIMIT 1"),
        {v});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    UnidadeSurcharge u;
    u.IDOCC = l.inteiro(u"IDOCC");
    if (!l.nulo(u"NR_OS"))
        u.NR_OS = static_cast<qint32>(l.inteiro(u"NR_OS"));
    u.OC = l.texto(u"OCC");
    u.vOC = dinheiro(l, u"vOC");
    u.vVDA = dinheiro(l, u"vVDA");
    u.vSERV = dinheiro(l, u"vSERV");
    u.SIT_FAT = l.texto(u"SIT_FAT");
    u.SIT_OC = l.texto(u"SIT_OC");
    u.CTRL_INTERNO = l.texto(u"CTRL_INTERNO");
    u.SERIE_PECA = l.texto(u"SERIE_PECA");
    return u;
}

// The caption must match exactly, accents included; other text gives an empty string.
QString letraPosicao(const QString &posicao)
{
    if (posicao == u"APROVADA-LIBERADA")
        return QStringLiteral("B");
    if (posicao == u"APROVADA-AG.LIBERAÇÃO")
        return QStringLiteral("L");
    if (posicao == u"APROVADA-AG.CORREÇÃO")
        return QStringLiteral("G");
    return {};
}

namespace {

// GRAVAR_OS_ARQUIVO_POSICAO: the service order's location stamp; of its
// positions only the budget's first live row takes it.
void GRAVAR_OS_ARQUIVO_POSICAO(db::Conexao &c, qint32 os, const LiberacaoSurcharge &l)
{
    c.executar(QStringLiteral("UPDATE OS_ORCA_POSICAO SET DT_LOC = ?, HR_LOC = ?, CF_LOC = ? "
                              "WHERE SIT_REG = 'E' AND NR_OS = ? ORDER BY IDoPOS LIMIT 1"),
               {l.data.toString(QStringLiteral("yyyy-MM-dd")), l.hora.toString(QStringLiteral("HH:mm:ss")), l.CUS, os});
}

// GRAVAR_FLUXO_TRABALHO: the service order's one workflow note of kind "OS",
// updated when there is one, else written; its number.
qint32 GRAVAR_FLUXO_TRABALHO(db::Conexao &c, qint32 os, const LiberacaoSurcharge &l, const db::Linha &unidade)
{
    const QString data = l.data.toString(QStringLiteral("yyyy-MM-dd"));
    const QString hora = l.hora.toString(QStringLiteral("HH:mm:ss"));
    const QString quando = l.data.toString(QStringLiteral("dd/MM/yyyy")) + u'-' + hora;
    const QString comentario = QStringLiteral("ORÇAMENTO APROVADO-LIBERAR P/REPARO");
    // The lock keeps the note from changing between this read and the update below.
    const std::optional<QString> nota =
        c.valor(QStringLiteral("SELECT NR_FLUXO FROM FLUXO_TRABALHO WHERE CTRL = 'OS' AND NR_CTRL = ? "
                               "ORDER BY NR_FLUXO LIMIT 1 FOR UPDATE"),
                {os});
    if (nota) {
        // An update leaves the note's issue date, its CUS and its unit numbers as first written,
        // and puts the new moment in DAR, where an insert uses DIR.
        c.executar(QStringLiteral("UPDATE FLUXO_TRABALHO SET PSE = ?, COMENTARIO = ?, STATUS = 'NORMAL', DAR = ?, "
                                  "CF_AR = ? WHERE NR_FLUXO = ?"),
                   {kPseSurcharge, comentario, quando, l.CUS, nota->toInt()});
        return nota->toInt();
    }
    // Blank or non-numeric text converts to 0 and so takes the "S" branch below; 18 and 2 give
    // "E".
    const int cc = l.CCSP.trimmed().toInt();
    c.executar(QStringLiteral("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, DT_EM, HR_EM, TIPO_RS, TC, CCSP, PSE, "
                              "COMENTARIO, STATUS, SIT_REG, REGISTRO, DIR, CUS, CF_CADE, CTRL_INTERNO, SERIE_PECA) "
                              "VALUES ('OS', ?, ?, ?, ?, ?, ?, ?, ?, 'NORMAL', 'E', 'TECNICO', ?, ?, ?, ?, ?)"),
               {os, data, hora, db::textoOuNulo(l.TIPO_RS),
                (cc == 18 || cc == 2) ? QStringLiteral("E") : QStringLiteral("S"), db::codigoOuNulo(l.CCSP),
                kPseSurcharge, comentario, quando, l.CUS, l.CUS, db::textoOuNulo(unidade.texto(u"CTRL_INTERNO")),
                db::textoOuNulo(unidade.texto(u"SERIE_PECA"))});
    return static_cast<qint32>(c.ultimoId());
}

SurchargeLiberada gravarLiberacao(const LiberacaoSurcharge &l, db::PassoAtual &passo)
{
    return db::emTransacao(kArventis, [&](db::Conexao &c) {
        // Cleared first, so a failure before the stamp names neither writer.
        passo = {};
        SurchargeLiberada s;
        // A release that stores a letter moves SIT_OC off "A", so repeating it finds no row here
        // and returns with feito false.
        const db::Resultado r = c.consultar(
            QStringLiteral("SELECT NR_OS, vOC, CTRL_INTERNO, SERIE_PECA FROM fin_occ_arqpedido_detalhe "
                           "WHERE IDOCC = ? AND SIT_FAT = 'E' AND SIT_OC = 'A' FOR UPDATE"),
            {l.IDOCC});
        if (r.vazio())
            return s;
        const db::Linha &u = r.primeira();
        // A null order value counts as zero, and is stored as zero below.
        const texto::Dinheiro vOC = dinheiro(u, u"vOC").value_or(texto::Dinheiro());
        const QString letra = letraPosicao(l.posicao);
        // With an order value of 100 and a budget of 30, vOC and vSERV become 100, vVDA and vORCA
        // 30 and vFATURA 130. With a budget of 0, vVDA becomes 0 but vORCA keeps its stored value.
        // A null letter or item leaves SIT_OC or IT_OC alone through COALESCE.
        c.executar(QStringLiteral("UPDATE fin_occ_arqpedido_detalhe SET TOC = 'O', OPF = 'S', vOC = ?, vSERV = ?, "
                                  "vVDA = ?, vORCA = IF(? = 0, vORCA, ?), vFATURA = ?, SIT_OC = COALESCE(?, SIT_OC), "
                                  "IT_OC = COALESCE(?, IT_OC), CCSP = 21, SIT_ITEM = 'OK' WHERE IDOCC = ?"),
                   {vOC.paraBanco(), vOC.paraBanco(), l.vORCA.paraBanco(), l.vORCA.paraBanco(), l.vORCA.paraBanco(),
                    (vOC + l.vORCA).paraBanco(), db::textoOuNulo(letra), db::textoOuNulo(l.item.trimmed()),
                    l.IDOCC});
        s.feito = true;
        // A unit without a service order is fully released at this point; NR_FLUXO stays 0.
        if (u.nulo(u"NR_OS"))
            return s;
        const qint32 os = static_cast<qint32>(u.inteiro(u"NR_OS"));
        {
            // The inner block ends this marker before the next is created; the second lives until
            // the body returns.
            const db::NoPasso no(passo, 41, "GRAVAR_OS_ARQUIVO_POSICAO");
            GRAVAR_OS_ARQUIVO_POSICAO(c, os, l);
        }
        const db::NoPasso no(passo, 42, "GRAVAR_FLUXO_TRABALHO");
        s.NR_FLUXO = GRAVAR_FLUXO_TRABALHO(c, os, l, u);
        return s;
    });
}

} // namespace

SurchargeLiberada liberarSurcharge(const LiberacaoSurcharge &l)
{
    // The writer at work when the server fails names the failure; the unit's own
    // release is the save's.
    db::PassoAtual passo;
    return db::comPassos(kFormularioSurcharge, passo, [&] { return gravarLiberacao(l, passo); });
}

} // namespace arv::compras::occ

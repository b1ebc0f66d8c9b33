#include "checks/protocolos.h"

#include "checks/leitura_fatos.h"
#include "checks/tabelas.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"

#include <memory>

namespace arv::verificacoes {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

const QString kProtocoloNaoLocalizado =
    QStringLiteral("NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO "
                   "DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ");

// No number (text in the box that reads as none) names no row: not found, unread.
Veredito existe(const QString &sql, std::optional<qint32> numero, const QString &documento)
{
    if (numero) {
        db::Conexao c = db::ABRIR_CONEXAO(kArventis);
        if (c.valor(sql, {*numero}) == u"1")
            return Veredito::aceita();
    }
    return Veredito::recusada({documento + kProtocoloNaoLocalizado, {}, db::Aviso::Icone::Informacao});
}

std::optional<QDate> data(const db::Linha &l, QStringView coluna)
{
    if (l.nulo(coluna))
        return std::nullopt;
    const QDate d = QDate::fromString(l.texto(coluna).left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// Everything a receiving-protocol check may need beyond the protocol's own row;
// each piece is read only when a rule of the step asks for it.
class LeitorRmr {
public:
    LeitorRmr(qint32 pse, qint32 rmr, const QDate &dataSessao, qint32 cRSS)
        : pse_(pse), rmr_(rmr), dataSessao_(dataSessao), cRSS_(cRSS)
    {
    }

    // The lowest-numbered pending protocol (status 36 to 49) may not be more than
    // DIAS_RMR days older than the one in hand, unless it was issued today.
    Calculado limitePendentes()
    {
        const db::Resultado p = conexao().consultar(
            QStringLiteral("SELECT RMR, DT_EM FROM DEREC_RMR WHERE SIT_REG = 'E' AND SPS < 50 AND SPS > 35 "
                           "ORDER BY RMR LIMIT 1"));
        if (p.vazio())
            return {1};
        const std::optional<QDate> pendente = data(p.primeira(), u"DT_EM");
        if (!pendente || *pendente == dataSessao_)
            return {1};
        const db::Resultado e = conexao().consultar(
            QStringLiteral("SELECT DT_EM FROM DEREC_RMR WHERE SIT_REG = 'E' AND RMR = ? AND SPS < 50"), {rmr_});
        if (e.vazio())
            return {1};
        const std::optional<QDate> esta = data(e.primeira(), u"DT_EM");
        if (!esta || *esta == *pendente)
            return {1};
        const bool excede = pendente->daysTo(*esta) > diasRmr();
        return {excede ? 0 : 1, {{QStringLiteral("RMR_PENDENTE"), p.primeira().texto(u"RMR")}}};
    }

    // The same for released positions: the first live position (of status 350
    // for step 185) may not be more than DIAS_RMR days older than this protocol's
    // pending position, unless it is from today or belongs to this protocol.
    Calculado limitePosicoes()
    {
        db::Consulta q(QStringLiteral("SELECT RMR, DT_ERMR FROM DEREC_RMR_POSICAO WHERE SIT_REG = 'E'"));
        if (pse_ == 185)
            q.add(QStringLiteral("AND SPS = 350"));
        q.add(QStringLiteral("ORDER BY RMR, DT_ERMR, NR_POSICAO LIMIT 1"));
        const db::Resultado p = conexao().consultar(q);
        if (p.vazio())
            return {1};
        const std::optional<QDate> primeira = data(p.primeira(), u"DT_ERMR");
        if (!primeira || *primeira == dataSessao_)
            return {1};
        const db::Resultado e = conexao().consultar(
            QStringLiteral("SELECT DT_ERMR FROM DEREC_RMR_POSICAO WHERE RMR = ? AND SIT_RMR = 'P' "
                           "ORDER BY DT_ERMR, NR_POSICAO LIMIT 1"),
            {rmr_});
        if (e.vazio())
            return {1};
        const std::optional<QDate> esta = data(e.primeira(), u"DT_ERMR");
        if (!esta)
            return {1};
        const qint64 rmrPrimeira = numero(p.primeira(), u"RMR").value_or(0);
        const bool excede = rmrPrimeira != rmr_ && primeira->daysTo(*esta) > diasRmr();
        return {excede ? 0 : 1,
                {{QStringLiteral("RMR_POSICAO"), QString::number(rmrPrimeira)},
                 {QStringLiteral("DATA_POSICAO"), primeira->toString(QStringLiteral("dd/MM/yyyy"))}}};
    }

    // An item of the protocol whose receipt was refused (status 30).
    Calculado itemRecusado()
    {
        return {conexao().valor(QStringLiteral("SELECT EXISTS (SELECT 1 FROM DEREC_RMR_RELDADOS "
                                               "WHERE RMR = ? AND SIT_REG = 'E' AND SPS = 30)"),
                                {rmr_})
                        == u"1"
                    ? 1
                    : 0};
    }

private:
    db::Conexao &conexao()
    {
        if (!conexao_)
            conexao_ = std::make_unique<db::Conexao>(db::ABRIR_CONEXAO(kArventis));
        return *conexao_;
    }

    // The session company's live receiving settings; an installation that keeps
    // one row for all its companies is read by its first row.
    qint64 diasRmr()
    {
        if (!diasRmr_) {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("CONFARV"));
            const db::Resultado r = c.consultar(
                QStringLiteral("SELECT DIAS_RMR FROM confarv_derec "
                               "ORDER BY (cRSS = ? AND SIT_REG = 'E') DESC, NR_DEREC LIMIT 1"),
                {cRSS_});
            diasRmr_ = r.vazio() ? 0 : numero(r.primeira(), u"DIAS_RMR").value_or(0);
        }
        return *diasRmr_;
    }

    qint32 pse_;
    qint32 rmr_;
    QDate dataSessao_;
    qint32 cRSS_;
    std::unique_ptr<db::Conexao> conexao_;
    std::optional<qint64> diasRmr_;
};

// The status at which each step's older protocols wait their turn.
std::optional<qint32> statusPendenteRmx(qint32 pse)
{
    switch (pse) {
    case 1226:
        return 470;
    case 1227:
        return 474;
    case 1224:
        return 501;
    case 1222:
        return 480;
    default:
        return std::nullopt;
    }
}

// Days from the lowest-numbered protocol pending at the step (read with the
// protocol's own row) to the one in hand.
Calculado limiteRmx(const std::optional<QDate> &antiga, const QString &rmxPendente,
                    const std::optional<QDate> &emissao, const QDate &dataSessao, qint32 cRSS)
{
    if (!antiga || !emissao || *antiga == dataSessao)
        return {1};
    const qint64 dias = antiga->daysTo(*emissao);
    const qint32 limite = db::OBTER_CONFIGURACAO(QStringLiteral("confarv_derec"), QStringLiteral("DIAS_RMX"), cRSS);
    return {dias > limite ? 0 : 1,
            {{QStringLiteral("DIAS"), QString::number(dias)}, {QStringLiteral("RMX_PENDENTE"), rmxPendente}}};
}

} // namespace

Veredito CONSISTIR_RMX(qint32 pse, std::optional<qint32> rmx, const QDate &dataSessao, qint32 cRSS)
{
    // The step's oldest pending protocol comes with the protocol's own row: one
    // statement answers the whole check.
    const std::optional<qint32> pendente = statusPendenteRmx(pse);
    db::Resultado r;
    if (rmx) {
        db::Consulta q(QStringLiteral("SELECT C.IDtRMX, C.SPS, C.DT_EM, Z.STATUS"));
        if (pendente)
            q.add(QStringLiteral(", P.RMX AS RMX_PENDENTE, P.DT_EM AS DT_PENDENTE"));
        q.add(QStringLiteral("FROM DEREC_RMX AS C LEFT JOIN ztr_status AS Z ON Z.SPS = C.SPS"));
        if (pendente)
            // Found by its key from a subquery the server runs once per statement.
            q.add(QStringLiteral("LEFT JOIN DEREC_RMX AS P ON P.RMX = (SELECT X.RMX FROM DEREC_RMX AS X "
                                 "WHERE X.SIT_REG = 'E' AND X.SPS = ? ORDER BY X.RMX LIMIT 1)"),
                  {*pendente});
        q.add(QStringLiteral("WHERE C.SIT_REG = 'E' AND C.RMX = ?"), {*rmx});
        db::Conexao c = db::ABRIR_CONEXAO(kArventis);
        r = c.consultar(q);
    }
    Fatos f = fatosDoStatus(r);
    if (!r.vazio()) {
        const db::Linha &l = r.primeira();
        f.definir(Campo::TipoRmx, numero(l, u"IDtRMX"));
        const std::optional<QDate> emissao = l.data(u"DT_EM");
        // No pending protocol at the step (or a step without one): within the limit.
        const std::optional<QDate> antiga =
            pendente && !l.nulo(u"RMX_PENDENTE") ? l.data(u"DT_PENDENTE") : std::nullopt;
        const QString rmxPendente = pendente ? l.texto(u"RMX_PENDENTE") : QString();
        f.calcularQuandoPedido(Campo::LimiteRmx,
                               [=] { return limiteRmx(antiga, rmxPendente, emissao, dataSessao, cRSS); });
    }
    return aplicar(tabelaRmx(), pse, f);
}

Veredito CONSISTIR_RMR(qint32 pse, std::optional<qint32> rmr, const QDate &dataSessao, qint32 cRSS)
{
    db::Resultado r;
    if (rmr) {
        db::Conexao c = db::ABRIR_CONEXAO(kArventis);
        // A protocol with several fiscal entries is judged by its live entry, the latest first.
        r = c.consultar(QStringLiteral("SELECT D.RMR, D.IDtRMERC, D.SPS, D.IDtRMR, "
                                       "T.CTRLP, T.CTRLQ, T.ESTQ, T.LABO, T.FERR, L.OFE, L.IDF_EM, Z.STATUS "
                                       "FROM DEREC_RMR AS D "
                                       "LEFT JOIN FISCAL_ARQLF_ARQENTRADA AS A ON A.RMR = D.RMR "
                                       "LEFT JOIN derec_rmr_idtipo AS T ON T.IDtRMR = D.IDtRMR "
                                       "LEFT JOIN FISCAL_ARQLF AS L ON L.NR_FISCAL = A.NR_FISCAL "
                                       "LEFT JOIN ztr_status AS Z ON Z.SPS = D.SPS "
                                       "WHERE D.RMR = ? AND D.SIT_REG <> 'X' "
                                       "ORDER BY (L.SIT_REG = 'E') DESC, A.NR_FISCAL DESC LIMIT 1"),
                        {*rmr});
    }
    Fatos f = fatosDoStatus(r);
    if (!r.vazio()) {
        auto leitor = std::make_shared<LeitorRmr>(pse, *rmr, dataSessao, cRSS);
        const db::Linha &l = r.primeira();
        f.definir(Campo::TipoRmr, numero(l, u"IDtRMR"));
        f.definir(Campo::TipoRmerc, numero(l, u"IDtRMERC"));
        f.definir(Campo::Ofe, numero(l, u"OFE"));
        f.definir(Campo::IdfEm, numero(l, u"IDF_EM"));
        f.definir(Campo::Labo, sinal(l, u"LABO"));
        f.definir(Campo::Estq, sinal(l, u"ESTQ"));
        f.definir(Campo::Ctrlq, sinal(l, u"CTRLQ"));
        f.definir(Campo::Ctrlp, sinal(l, u"CTRLP"));
        f.definir(Campo::Ferr, sinal(l, u"FERR"));
        f.definirTexto(QStringLiteral("RMR"), l.texto(u"RMR"));
        f.definirTexto(QStringLiteral("OFE"), l.texto(u"OFE"));
        f.definirTexto(QStringLiteral("RMERC"), l.texto(u"IDtRMERC"));
        f.calcularQuandoPedido(Campo::LimitePendentes, [leitor] { return leitor->limitePendentes(); });
        f.calcularQuandoPedido(Campo::LimitePosicoes, [leitor] { return leitor->limitePosicoes(); });
        f.calcularQuandoPedido(Campo::ItemRecusado, [leitor] { return leitor->itemRecusado(); });
    }
    return aplicar(tabelaRmr(), pse, f);
}

Veredito CONSISTIR_RMX_EXISTE(std::optional<qint32> rmx)
{
    return existe(QStringLiteral("SELECT EXISTS (SELECT 1 FROM DEREC_RMX WHERE SIT_REG = 'E' AND RMX = ?)"), rmx,
                  QStringLiteral("RMX "));
}

Veredito CONSISTIR_RMT_EXISTE(std::optional<qint32> nrRmt)
{
    return existe(QStringLiteral("SELECT EXISTS (SELECT 1 FROM os_ctrlepf_rmt WHERE SIT_REG = 'E' AND NR_RMT = ?)"),
                  nrRmt, QStringLiteral("RMT "));
}

Veredito CONSISTIR_CTRLEPF_EXISTE(std::optional<qint32> nrCtrlepf)
{
    return existe(QStringLiteral("SELECT EXISTS (SELECT 1 FROM os_ctrlepf WHERE SIT_REG <> 'X' AND NR_CTRLEPF = ?)"),
                  nrCtrlepf, QStringLiteral("CTRLEPF "));
}

Veredito CONSISTIR_PROTOCOLO_CTRLS(qint32 pse, std::optional<qint32> nrErm)
{
    // The protocol's lowest-numbered control speaks for it.
    db::Resultado r;
    if (nrErm) {
        db::Conexao c = db::ABRIR_CONEXAO(kArventis);
        r = c.consultar(QStringLiteral("SELECT B.IDtCTRLS, B.SPS, Z.STATUS FROM derec_ctrls_protocolo AS A "
                                       "LEFT JOIN derec_ctrls AS B ON B.NR_ERM = A.NR_ERM "
                                       "LEFT JOIN ztr_status AS Z ON Z.SPS = B.SPS "
                                       "WHERE A.NR_ERM = ? AND A.SIT_REG = 'E' "
                                       "ORDER BY B.NR_CTRLS LIMIT 1"),
                        {*nrErm});
    }
    Fatos f = fatosDoStatus(r);
    f.definir(Campo::TipoCtrls, r.vazio() ? std::nullopt : numero(r.primeira(), u"IDtCTRLS"));
    return aplicar(tabelaProtocoloCtrls(), pse, f);
}

Veredito CONSISTIR_CTRLS(std::optional<qint32> nrCtrls, qint32 idtRS, qint32 crs)
{
    db::Resultado r;
    if (nrCtrls) {
        db::Consulta q(QStringLiteral("SELECT IDtRS FROM derec_ctrls WHERE SIT_REG = 'E' AND NR_CTRLS = ?"),
                       {*nrCtrls});
        if (idtRS != 0)
            q.add(QStringLiteral("AND IDtRS = ?"), {idtRS});
        if (crs != 0)
            q.add(QStringLiteral("AND CRS = ?"), {crs});
        q.add(QStringLiteral("LIMIT 1"));
        db::Conexao c = db::ABRIR_CONEXAO(kArventis);
        r = c.consultar(q);
    }
    if (r.vazio())
        return Veredito::recusada({QStringLiteral("PROTOCOLO CTRLS NÃO FOI LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI "
                                                  "LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA "
                                                  "CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO "),
                                   {},
                                   db::Aviso::Icone::Informacao});
    // The control belongs to a kind of party: with none chosen on the screen (0),
    // a control of any kind is sent back to have its party chosen first.
    const qint64 doControle = numero(r.primeira(), u"IDtRS").value_or(0);
    if (doControle == idtRS)
        return Veredito::aceita();
    const QString escolhido = QString::number(idtRS);
    return Veredito::recusada({QStringLiteral("Por Favor Verifique O IDtRS SELECIONADO ") + escolhido
                                   + QStringLiteral(" OU NR DO CTRLS DIGITADO ") + QString::number(*nrCtrls)
                                   + QStringLiteral("  ,O Tipo de Ctrs Obtido Atraves do NR_CTRLS .: ")
                                   + QString::number(doControle) + QStringLiteral("   E Diferente do IDtRS  ")
                                   + escolhido + QStringLiteral("  Portanto o Confira os Dados Informados"),
                               QStringLiteral("Erro de Validação - Anote o Erro .: 161"),
                               db::Aviso::Icone::Informacao});
}

} // namespace arv::verificacoes

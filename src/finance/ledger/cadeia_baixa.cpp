#include "finance/ledger/cadeia_baixa.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/relogio.h"
#include "finance/ledger/mensagens.h"
#include "finance/ledger/valores.h"

#include <algorithm>

namespace arv::lancamentos {

namespace v = valores;

namespace {

// Column widths of the texts the chain stores.
constexpr int kLarguraLancamento = 150;
constexpr int kLarguraConta = 60;
constexpr int kLarguraDocumento = 60;
constexpr int kLarguraObservacao = 255;

qint32 chaveNova(db::Conexao &c)
{
    return static_cast<qint32>(c.ultimoId());
}

db::Valor hoje()
{
    return db::dataBanco();
}

db::Valor agora()
{
    return db::horaBanco();
}

} // namespace

qint32 gravarOperacao(db::Conexao &c, const Codigo &cCTA, const db::Sessao &s, qint32 tipo, qint32 sps)
{
    c.executar(QStringLiteral("INSERT INTO fin_conta_opcx (IDtOPCX, cCTA, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, ?, 'E')"),
               {tipo, v::codigo(cCTA), v::usuario(s), hoje(), agora(), sps});
    return chaveNova(c);
}

qint32 gravarBaixa(db::Conexao &c, const DadosBaixa &d, const db::Sessao &s)
{
    c.executar(QStringLiteral("INSERT INTO fin_conta_opcx_baixa (IDtBX, NR_OPCX, LANCAMENTO, PSE, CUS, DT_EM, HR_EM, "
                              "SPS, SIT_REG, IDtRS, cRS, cMZ, nDepo, vTotBAIXA, vTotACRE, vTotDESC, vTotPAGO, cMOPAGO, "
                              "CFMPAGO, DT_PAGO, Opfi) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {static_cast<qint32>(d.lado), v::codigo(d.NR_OPCX), v::texto(d.lancamento, kLarguraLancamento),
                v::codigo(d.PSE), v::usuario(s), hoje(), agora(), v::codigo(d.SPS), v::codigo(d.IDtRS),
                v::codigo(d.cRS), v::codigo(d.cMZ), v::codigo(d.nDepo), v::dinheiro(d.vTotBAIXA),
                v::dinheiro(d.vTotACRE), v::dinheiro(d.vTotDESC), v::dinheiro(d.vTotPAGO), v::codigo(d.cMOPAGO),
                v::taxa(d.CFMPAGO), v::data(d.DT_PAGO), v::codigo(d.Opfi)});
    return chaveNova(c);
}

namespace {

// A withdrawal or a deposit: type, species, amount, audit and status.
qint32 gravarDetalhe(db::Conexao &c, const QString &insercao, qint32 tipo, qint32 especie,
                     const std::optional<texto::Dinheiro> &valor, const Codigo &sps, const db::Sessao &s)
{
    c.executar(insercao + QStringLiteral(" VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
               {tipo, especie, v::dinheiro(valor), v::usuario(s), hoje(), agora(), v::codigo(sps)});
    return chaveNova(c);
}

} // namespace

qint32 gravarSaque(db::Conexao &c, const std::optional<texto::Dinheiro> &valor, const Codigo &sps,
                   const db::Sessao &s, qint32 tipo, qint32 especie)
{
    return gravarDetalhe(c, QStringLiteral("INSERT INTO FIN_CONTA_MOVE_SAQUE (IDtSAQUE, IDeSAQUE, vSAQUE, CUS, DT_EM, "
                                           "HR_EM, SPS, SIT_REG)"),
                         tipo, especie, valor, sps, s);
}

qint32 gravarDeposito(db::Conexao &c, const std::optional<texto::Dinheiro> &valor, const Codigo &sps,
                      const db::Sessao &s, qint32 tipo, qint32 especie)
{
    return gravarDetalhe(c, QStringLiteral("INSERT INTO FIN_CONTA_MOVE_DEPO (IDtDEPO, IDeDEPO, vDEPO, CUS, DT_EM, HR_EM, "
                                           "SPS, SIT_REG)"),
                         tipo, especie, valor, sps, s);
}

std::optional<TituloLido> lerTitulo(db::Conexao &c, Lado lado, qint32 numero)
{
    const db::Resultado r = lado == Lado::Pagar
        ? c.consultar(QStringLiteral("SELECT NR_DUPLICATA AS NUMERO, NR_DESPESA AS LANCAMENTO, cMO, CFMO, OPFI, "
                                     "vDUPLICATA AS VALOR, SPS, SIT_REG FROM FIN_DESPESA_DUPLICATA "
                                     "WHERE NR_DUPLICATA = ? FOR UPDATE"),
                      {numero})
        : c.consultar(QStringLiteral("SELECT NR_FATURA AS NUMERO, NR_RECEITA AS LANCAMENTO, cMO, CFMO, OPFI, "
                                     "vFATURA AS VALOR, SPS, SIT_REG FROM FIN_RECEITA_FATURA "
                                     "WHERE NR_FATURA = ? FOR UPDATE"),
                      {numero});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    TituloLido t;
    t.numero = numero;
    t.lancamento = static_cast<qint32>(l.inteiro(u"LANCAMENTO"));
    t.cMO = v::codigoDoBanco(l.campo(u"cMO"));
    t.CFMO = v::taxaDoBanco(l.campo(u"CFMO"));
    t.OPFI = v::codigoDoBanco(l.campo(u"OPFI"));
    t.valor = v::dinheiroDoBanco(l.campo(u"VALOR"));
    t.SPS = v::codigoDoBanco(l.campo(u"SPS"));
    t.SIT_REG = l.texto(u"SIT_REG");
    return t;
}

void gravarTituloBaixado(db::Conexao &c, const DadosTituloBaixado &d, const TituloLido &t, const db::Sessao &s)
{
    const Codigo cMO = d.cMOPAGO ? d.cMOPAGO : t.cMO;
    const std::optional<texto::Taxa> CFMO = d.CFMPAGO ? d.CFMPAGO : t.CFMO;
    const Codigo OPFI = d.OPFIPago ? d.OPFIPago : t.OPFI;
    if (d.lado == Lado::Pagar) {
        c.executar(QStringLiteral("INSERT INTO fin_despesa_duplicata_baixa (NR_DUPLICATA, nBAIXA, vBAIXA, vACRE, vDESC, "
                                  "vPAGO, cMOPAGO, CFMPAGO, DT_PAGO, OPFI, CONTA, PSE, CUS, DT_EM, HR_EM, SIT_REG) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                   {d.titulo, d.nBAIXA, v::dinheiro(d.vBAIXA), v::dinheiro(d.vACRE), v::dinheiro(d.vDESC),
                    v::dinheiro(d.valorPago), v::codigo(cMO), v::taxa(CFMO), v::data(d.pagamento),
                    v::codigo(OPFI), v::texto(d.conta, kLarguraConta), v::codigo(d.PSE), v::usuario(s), hoje(),
                    agora()});
        return;
    }
    c.executar(QStringLiteral("INSERT INTO fin_receita_fatura_baixa (NR_FATURA, nBAIXA, vBAIXA, vACRE, vDESC, vPAGO, "
                              "cMOPAGO, CFMPAGO, DT_PAGO, CONTA, OPFI, PSE, CUS, DT_EM, HR_EM, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
               {d.titulo, d.nBAIXA, v::dinheiro(d.vBAIXA), v::dinheiro(d.vACRE), v::dinheiro(d.vDESC),
                v::dinheiro(d.valorPago ? d.valorPago : t.valor), v::codigo(cMO), v::taxa(CFMO),
                v::data(d.pagamento), v::texto(d.conta, kLarguraConta), v::codigo(OPFI), v::codigo(d.PSE),
                v::usuario(s), hoje(), agora()});
}

qint32 gravarMovimento(db::Conexao &c, const DadosMovimento &d)
{
    const bool saque = d.lado == Lado::Pagar;
    const db::Valor detalhe = v::codigoOuNulo(d.nDepositoSaque);
    c.executar(QStringLiteral("INSERT INTO FIN_CONTA_MOVE (cCTA, DT_MOVE, nBAIXA, vSAQUE, nSAQUE, vDEPO, nDEPO, "
                              "OPCTRAL, OPFI, DOCUMENTO, OBSERVACAO, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
               {v::codigo(d.cCTA), v::data(d.data), v::codigoOuNulo(d.nBAIXA),
                saque ? v::dinheiro(d.valor) : db::Valor::nulo(), saque ? detalhe : db::Valor::nulo(),
                saque ? db::Valor::nulo() : v::dinheiro(d.valor), saque ? db::Valor::nulo() : detalhe,
                v::codigo(d.OPCTRAL), v::codigo(d.OPFI), v::texto(d.documento, kLarguraDocumento),
                v::texto(d.observacao, kLarguraObservacao)});
    return chaveNova(c);
}

ChavesBaixa baixarTitulo(db::Conexao &c, const PedidoBaixa &p, const db::Sessao &s)
{
    const std::optional<TituloLido> titulo = lerTitulo(c, p.lado, p.titulo);
    if (!titulo)
        throw db::ErroBanco(QStringLiteral("título %1 não encontrado para a baixa").arg(p.titulo));

    ChavesBaixa k;
    k.lancamento = titulo->lancamento;
    // The movement carries the title's own operation when it has one.
    k.OPFI = p.OPFIPago ? p.OPFIPago : (titulo->OPFI ? titulo->OPFI : p.OPFI);
    k.NR_OPCX = p.NR_OPCX ? *p.NR_OPCX : gravarOperacao(c, p.cCTA, s);
    const Codigo spsDetalhe = p.SPSDetalhe ? p.SPSDetalhe : p.SPS;
    k.nDepositoSaque = p.lado == Lado::Pagar ? gravarSaque(c, p.valor, spsDetalhe, s)
                                             : gravarDeposito(c, p.valor, spsDetalhe, s);

    DadosBaixa b;
    b.lado = p.lado;
    b.NR_OPCX = k.NR_OPCX;
    b.lancamento = p.lancamento;
    b.PSE = p.PSE;
    b.SPS = p.SPS;
    if (p.baixaDeCaixa) {
        b.IDtRS = p.IDtRS;
        b.cRS = p.cRS;
        b.vTotBAIXA = p.valor;
        b.vTotPAGO = p.valor;
        b.cMOPAGO = titulo->cMO;
        b.CFMPAGO = titulo->CFMO;
        b.DT_PAGO = p.pagamento;
        b.Opfi = k.OPFI;
    }
    k.nBAIXA = gravarBaixa(c, b, s);

    DadosTituloBaixado t;
    t.lado = p.lado;
    t.titulo = p.titulo;
    t.nBAIXA = k.nBAIXA;
    t.valorPago = p.valorPagoTitulo ? p.valorPagoTitulo : (p.lado == Lado::Pagar ? p.valor : std::nullopt);
    t.pagamento = p.pagamento;
    t.conta = p.conta;
    t.PSE = p.PSE;
    t.vBAIXA = p.vBAIXA;
    t.vACRE = p.vACRE;
    t.vDESC = p.vDESC;
    t.cMOPAGO = p.cMOPAGO;
    t.CFMPAGO = p.CFMPAGO;
    t.OPFIPago = p.OPFIPago;
    gravarTituloBaixado(c, t, *titulo, s);

    DadosMovimento m;
    m.lado = p.lado;
    m.cCTA = p.cCTA;
    m.data = p.pagamento;
    m.nBAIXA = k.nBAIXA;
    m.valor = p.valor;
    m.nDepositoSaque = k.nDepositoSaque;
    m.OPFI = k.OPFI;
    m.documento = p.documento;
    m.observacao = p.observacao;
    k.NR_MOVE = gravarMovimento(c, m);

    if (p.baixaDeCaixa)
        gravarTituloDaBaixa(c, {p.lado, k.nBAIXA, p.titulo, p.lado == Lado::Pagar ? k.nDepositoSaque : 0, p.valor});
    return k;
}

void gravarTituloDaBaixa(db::Conexao &c, const TituloDaBaixa &t)
{
    const bool pagar = t.lado == Lado::Pagar;
    c.executar(QStringLiteral("INSERT INTO fin_conta_opcx_baixa_ARQDADOS (nBAIXA, NR_DUPLICATA, NR_FATURA, NR_SAQUE, "
                              "vBAIXA, vACRE, vDESC, vPAGO, SIT_REG) VALUES (?, ?, ?, ?, ?, NULL, NULL, ?, 'E')"),
               {t.nBAIXA, pagar ? db::Valor(t.titulo) : db::Valor::nulo(),
                pagar ? db::Valor::nulo() : db::Valor(t.titulo), v::codigoOuNulo(t.nSAQUE), v::dinheiro(t.valor),
                v::dinheiro(t.valor)});
}

std::optional<ChavesBaixa> EFETUAR_BAIXA(db::Conexao &c, PedidoBaixa p, const db::Sessao &s)
{
    if (p.OPFI == operacao::Cortesia)
        return std::nullopt;
    p.lado = Lado::Receber;
    return baixarTitulo(c, p, s);
}

std::optional<TituloRecusado> travarTitulosAbertos(db::Conexao &c, Lado lado, std::vector<qint32> titulos)
{
    std::sort(titulos.begin(), titulos.end());
    titulos.erase(std::unique(titulos.begin(), titulos.end()), titulos.end());
    for (qint32 nr : titulos)
        if (auto recusado = travarTituloAberto(c, lado, nr))
            return recusado;
    return std::nullopt;
}

std::optional<TituloRecusado> travarTituloAberto(db::Conexao &c, Lado lado, qint32 titulo)
{
    const std::optional<TituloLido> t = lerTitulo(c, lado, titulo);
    if (!t || t->SIT_REG != u"E")
        return TituloRecusado{titulo, false};
    if (t->SPS && *t->SPS >= kStatusFechado)
        return TituloRecusado{titulo, true};
    return std::nullopt;
}

std::optional<SessaoCaixaAberta> travarSessaoCaixaDoUsuario(db::Conexao &c, qint32 CUS)
{
    const db::Resultado r = c.consultar(QStringLiteral("SELECT NR_OPCX, cCTA FROM fin_conta_opcx WHERE IDtOPCX = ? "
                                                       "AND SPS = ? AND CUS = ? AND SIT_REG = 'E' ORDER BY NR_OPCX "
                                                       "LIMIT 1 LOCK IN SHARE MODE"),
                                        {kTipoSessaoCaixa, kStatusSessaoCaixaAberta, CUS});
    if (r.vazio())
        return std::nullopt;
    return SessaoCaixaAberta{static_cast<qint32>(r.primeira().inteiro(u"NR_OPCX")),
                             v::codigoDoBanco(r.primeira().campo(u"cCTA"))};
}

db::Aviso avisoTituloRecusado(Lado lado, const TituloRecusado &r)
{
    const QString tipo = lado == Lado::Pagar ? QStringLiteral("DUPLICATA") : QStringLiteral("FATURA");
    return r.localizado ? mensagens::tituloNaoAberto(tipo, r.numero) : mensagens::tituloNaoLocalizado(tipo, r.numero);
}

void atualizarStatusTitulo(db::Conexao &c, Lado lado, qint32 titulo, qint32 sps)
{
    if (lado == Lado::Pagar)
        c.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET SPS = ? WHERE NR_DUPLICATA = ?"), {sps, titulo});
    else
        c.executar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET SPS = ? WHERE NR_FATURA = ?"), {sps, titulo});
}

} // namespace arv::lancamentos

#include "finance/registrations/contas_internas.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"

namespace arv::cadastros {

using db::textoOuNulo;

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

ContaInterna contaDaLinha(const db::Linha &l)
{
    return {static_cast<qint32>(l.inteiro(u"cCXA")), l.texto(u"CONTA_INTERNA"), l.texto(u"TIPO_MOEDA"),
            l.texto(u"NR_CAIXA"), l.texto(u"OBSERVACAO")};
}

} // namespace

bool contaInternaExiste(const QString &nome)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return c.valor(QStringLiteral("SELECT cCXA FROM FIN_CTACXA_CADASTRO WHERE CONTA_INTERNA = ? LIMIT 1"), {nome})
        .has_value();
}

qint32 incluirContaInterna(const ContaInterna &conta, qint32 cus, const QDate &dataSessao)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    db::Transacao t(c);
    c.executar(QStringLiteral("INSERT INTO FIN_CTACXA_CADASTRO (CONTA_INTERNA, TIPO_MOEDA, NR_CAIXA, OBSERVACAO, "
                              "CUS, DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
               {textoOuNulo(conta.nome), textoOuNulo(conta.tipoMoeda), textoOuNulo(conta.nrCaixa),
                textoOuNulo(conta.observacao), cus > 0 ? db::Valor(QString::number(cus)) : db::Valor::nulo(),
                dataSessao.isValid() ? db::Valor(dataSessao.toString(QStringLiteral("yyyy-MM-dd")))
                                     : db::Valor(db::dataBanco()),
                db::horaBanco()});
    const qint32 chave = static_cast<qint32>(c.ultimoId());
    t.confirmar();
    return chave;
}

void alterarContaInterna(const ContaInterna &conta)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    c.executar(QStringLiteral("UPDATE FIN_CTACXA_CADASTRO SET CONTA_INTERNA = ?, TIPO_MOEDA = ?, NR_CAIXA = ?, "
                              "OBSERVACAO = ? WHERE cCXA = ?"),
               {textoOuNulo(conta.nome), textoOuNulo(conta.tipoMoeda), textoOuNulo(conta.nrCaixa),
                textoOuNulo(conta.observacao), conta.cCXA});
}

void excluirContaInterna(qint32 cCXA)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    c.executar(QStringLiteral("UPDATE FIN_CTACXA_CADASTRO SET SIT_REG = 'X' WHERE cCXA = ?"), {cCXA});
}

std::optional<ContaInterna> lerContaInterna(qint32 cCXA)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(QStringLiteral("SELECT cCXA, CONTA_INTERNA, TIPO_MOEDA, NR_CAIXA, OBSERVACAO "
                                                       "FROM FIN_CTACXA_CADASTRO WHERE SIT_REG = 'E' AND cCXA = ?"),
                                        {cCXA});
    if (r.vazio())
        return std::nullopt;
    return contaDaLinha(r.primeira());
}

std::vector<ContaInterna> listarContasInternas(const QString &texto, texto::Casamento posicao)
{
    const QString padrao = db::padraoLike(texto, posicao);
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<ContaInterna> r;
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT cCXA, CONTA_INTERNA, TIPO_MOEDA, NR_CAIXA, "
                                                         "OBSERVACAO FROM FIN_CTACXA_CADASTRO WHERE SIT_REG = 'E' "
                                                         "AND CONTA_INTERNA LIKE ? ORDER BY CONTA_INTERNA, cCXA"),
                                          {padrao}))
        r.push_back(contaDaLinha(l));
    return r;
}

} // namespace arv::cadastros

/*
 * Supports the party search of the posting screen: which register columns to read, which extra
 * conditions narrow the query, and how a found party becomes a row of text. The process code and
 * step drive both the conditions and the row, so a caller should pass the same pair to each.
 * Nothing is kept between calls.
 */
#include "finance/postings/posting/pesquisa_razao.h"

#include "finance/postings/posting/modos_lancamento.h"

#include <algorithm>
#include <initializer_list>

namespace arv::lancamentos {

namespace {

bool passoDeFilial(qint32 codigo, qint32 pse)
{
    // Shared by the filter and the name cell, so both treat the same three steps as branch steps.
    return codigo == prc::RECEITA && (pse == 4280 || pse == 4281 || pse == 4282);
}

} // namespace

partes::RegistroPartes registroDoTipo(const TipoRazao &tipo)
{
    const QStringList c = colunasDoConjunto(tipo.conjunto);
    partes::RegistroPartes r;
    r.tabela = tipo.registro.toString();
    r.temNomeFilial = c.contains(QStringLiteral("NOME_FILIAL"));
    r.temFantasia = c.contains(QStringLiteral("FANTASIA"));
    r.temCnpj = c.contains(QStringLiteral("CNPJ"));
    r.temIe = c.contains(QStringLiteral("IE"));
    r.temCpf = c.contains(QStringLiteral("CPF"));
    r.temRg = c.contains(QStringLiteral("RG"));
    // Phone, class and main contact are columns of every register.
    r.temContato = true;
    r.temTelefone = true;
    r.temClasse = true;
    return r;
}

// Each fragment starts with AND, so it must follow an existing WHERE condition in a query whose
// register has alias A. Process 35109 at step 2748 adds A.IDeRS = 5; an unlisted pair adds
// nothing.
db::Consulta condicoesDoModo(qint32 codigo, qint32 pse)
{
    db::Consulta q;
    if (codigo == prc::DF_DESPESA) {
        static const std::pair<qint32, qint32> especies[] = {{2746, 2}, {2747, 1}, {2748, 5}, {2749, 4}, {2750, 3}};
        for (const auto &[passo, especie] : especies)
            if (pse == passo)
                q.add(QStringLiteral("AND A.IDeRS = ?"), {especie});
    }
    // In SQL a null IDcRS fails this comparison too, so those rows also drop out.
    if (passoDeFilial(codigo, pse))
        q.add(QStringLiteral("AND A.IDcRS <> 1"));
    return q;
}

QStringList celulasRazao(const partes::ParteEncontrada &p, qint32 codigo, qint32 pse)
{
    const auto t = [](const db::Campo &c) { return c.value_or(QString()); };
    // A null or non-numeric type leaves ok false, so tipoEm matches no list and the exclusions
    // below don't apply.
    bool ok = false;
    const qint32 tipo = t(p.IDtRS).toInt(&ok);
    auto tipoEm = [&](std::initializer_list<qint32> tipos) {
        return ok && std::find(tipos.begin(), tipos.end(), tipo) != tipos.end();
    };

    QString nome;
    // Without a company name the cell stays empty, even for a branch that has its own name.
    if (p.razaoSocial) {
        if (p.filial())
            nome = passoDeFilial(codigo, pse) ? t(p.fantasia) : t(p.nomeFilial);
        else
            nome = *p.razaoSocial;
    }
    QString fone;
    if (p.telefone)
        fone = p.ddd ? QString(*p.ddd + u'-' + *p.telefone) : *p.telefone;
    QString contato;
    if (p.contato && !tipoEm({3, 5, 10, 17, 34}))
        contato = *p.contato;
    const QString cidade = p.cidade ? *p.cidade + QStringLiteral(" - ") + t(p.bairro) : QString();
    const QString estado = p.estado ? *p.estado + u'-' + t(p.uf) : QString();
    QString documento;
    // A null class takes the CPF path. Class J without a CNPJ gives an empty cell, with no
    // fallback to the CPF.
    if (t(p.classe) == u"J") {
        if (p.cnpj)
            documento = tipoEm({17}) ? QString(QStringLiteral("CNPJ -> ") + *p.cnpj)
                                     : QString(QStringLiteral("CNPJ -> ") + *p.cnpj + QStringLiteral("-IE -> ") + t(p.ie));
    } else if (!tipoEm({3, 5, 11, 34}) && p.cpf) {
        documento = QStringLiteral("CPF -> ") + *p.cpf + QStringLiteral("-RG -> ") + t(p.rg);
    }
    return {QString::number(p.CRS), nome, t(p.tipoRS), fone, contato, cidade, estado, documento};
}

} // namespace arv::lancamentos

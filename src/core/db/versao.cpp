#include "core/db/versao.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"

namespace arv::db {

namespace {

// A registry value as a number: its leading digits, 0 when there are none.
qint64 numero(const QString &texto)
{
    const QString t = texto.trimmed();
    qsizetype n = 0;
    while (n < t.size() && t[n].isDigit())
        ++n;
    return n == 0 ? 0 : t.left(n).toLongLong();
}

} // namespace

Versao versaoPrograma()
{
    return {ARV_VERSION_MAJOR, ARV_VERSION_MINOR, ARV_VERSION_PATCH};
}

QString compararVersao(const QString &maior, const QString &menor, const QString &rev, const Versao &programa)
{
    const QString sim = QStringLiteral("SIM");
    const QString atualizar = QStringLiteral("ATUALIZAR");
    if (numero(maior) != programa.maior)
        return sim;
    if (const qint64 m = numero(menor); m != programa.menor)
        return m < programa.menor ? atualizar : sim;
    if (const qint64 r = numero(rev); r != programa.rev)
        return r < programa.rev ? atualizar : sim;
    return QStringLiteral("ATUALIZADO-OK");
}

ComAviso<QString> VERIFICAR_VERSAO(const QString &modulo, qint32 cus)
{
    const Versao p = versaoPrograma();
    struct Lida {
        QString maior, menor, rev, resposta;
    };
    const Lida lida = emTransacao(QStringLiteral("ARVENTIS_DOC"), [&](Conexao &c) {
        // Locked, so two workstations raising the registry at once record one raise.
        const Resultado r = c.consultar(QStringLiteral("SELECT MAIOR, MENOR, REV FROM arventis18_modulo_torvalin "
                                                       "WHERE SIT_REG = 'E' AND CMS = ? FOR UPDATE"),
                                        {modulo});
        Lida l;
        if (!r.vazio()) {
            l.maior = r.primeira().texto(u"MAIOR");
            l.menor = r.primeira().texto(u"MENOR");
            l.rev = r.primeira().texto(u"REV");
        }
        l.resposta = compararVersao(l.maior, l.menor, l.rev, p);
        if (l.resposta != u"ATUALIZAR")
            return l;
        const QString data = dataBanco();
        const QString hora = horaBanco();
        // The raise and its history row go together.
        c.executar(QStringLiteral("UPDATE arventis18_modulo_torvalin SET MAIOR = ?, MENOR = ?, REV = ?, CF_ATUA = ?, "
                                  "DT_ATUA = ?, HR_ATUA = ? WHERE SIT_REG = 'E' AND CMS = ?"),
                   {p.maior, p.menor, QString::number(p.rev), cus, data, hora, modulo});
        c.executar(QStringLiteral("INSERT INTO arventis18_modulo_torvalin_atualizacao (CMS, MAIOR, MENOR, REV, CF_ATUA, "
                                  "DT_ATUA, HR_ATUA, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
                   {modulo, QString::number(p.maior), QString::number(p.menor), QString::number(p.rev),
                    QString::number(cus), data, hora});
        return l;
    });
    const QString &resposta = lida.resposta;
    if (resposta != u"ATUALIZAR")
        return {resposta, std::nullopt};
    const QString &maior = lida.maior;
    const QString &menor = lida.menor;
    const QString &rev = lida.rev;
    const QString texto = QStringLiteral("SISTEMA FOI ATUALIZADO A SUA VERSAO NO BANCO DE DADOS - ARVENTIS18 Versão "
                                         "Anterior >> ")
        + maior + u'.' + menor + u'.' + rev + QStringLiteral(" Nova Versao ") + QString::number(p.maior) + u'.'
        + QString::number(p.menor) + u'.' + QString::number(p.rev);
    return {resposta, Aviso{texto, {}, Aviso::Icone::Nenhum}};
}

} // namespace arv::db

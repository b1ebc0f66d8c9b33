#pragma once

#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/document_view/registro_documento.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <span>

namespace arv::fiscal {

// The writes of one document record into a view's captions: a value by the text
// rule, a code with the text looked up for it, and a code with its fixed text;
// a NULL code leaves both empty (the view emptied every caption before).
struct EscritaRegistro {
    const RegistroDocumento &r;
    std::function<void(QStringView, const QString &)> escrever;

    void texto(QStringView rotulo, QStringView coluna) const { escrever(rotulo, vista::texto(r[coluna])); }
    void par(QStringView codigo, QStringView colunaCodigo, QStringView rotuloTexto, QStringView colunaTexto) const
    {
        const db::Campo &c = r[colunaCodigo];
        escrever(codigo, vista::texto(c));
        escrever(rotuloTexto, c ? vista::texto(r[colunaTexto]) : QString());
    }
    void fixo(QStringView codigo, QStringView coluna, QStringView rotuloTexto, std::span<const vista::TextoFixo> tabela,
              bool porNumero = false) const
    {
        const db::Campo &c = r[coluna];
        escrever(codigo, vista::texto(c));
        if (c)
            escrever(rotuloTexto, porNumero ? vista::textoDoNumero(tabela, *c) : vista::textoDoCodigo(tabela, *c));
    }
};

} // namespace arv::fiscal
